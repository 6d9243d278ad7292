// Start-up time and memory of programs side by side, under the X server of $DISPLAY.
//
//     startup_probe ROUNDS PROGRAM...
//
// Each round starts every program once, in an order that rotates from round to round, and
// measures the time from exec to the first MapNotify of a top-level window (seen on the root
// window), the time to its first drawing (a DamageNotify: the first frame the user sees), and the
// peak resident memory of the process, which is stopped half a second after its window appeared.
// A first round warms the caches and is not counted. Prints the medians, the per-round ratios of
// the first program to the second, the floor that it is measured against, and the medians of its
// ratios to every other.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

struct Sample {
    double mapped; // milliseconds from exec to MapNotify
    double drawn; // milliseconds from exec to the first DamageNotify after it
    double peakMiB;
};

std::uint8_t damageNotify = 0; // the response type of DamageNotify on this server

void DropEvents(xcb_connection_t *connection)
{
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);
}

// Follows the windows that appear until one is mapped and then drawn, for ten seconds at most.
// Every new top-level window is watched for drawing from its creation on, so that no drawing is
// missed however soon it follows the map.
bool WaitForFirstFrame(xcb_connection_t *connection, Clock::time_point start, Sample &sample)
{
    const auto deadline = start + std::chrono::seconds(10);
    const auto since
        = [&] { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); };
    pollfd descriptor { xcb_get_file_descriptor(connection), POLLIN, 0 };
    bool mapped = false;
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                    XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            } else if (type == XCB_MAP_NOTIFY && !mapped) {
                mapped = true;
                sample.mapped = since();
            } else if (type == damageNotify && mapped) {
                sample.drawn = since();
                std::free(event);
                return true;
            }
            std::free(event);
        }
        poll(&descriptor, 1, 100);
    }
    return false;
}

Sample Start(xcb_connection_t *connection, const std::string &program)
{
    DropEvents(connection);
    Sample sample {};
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), static_cast<char *>(nullptr));
        _exit(127);
    }
    const bool drawn = WaitForFirstFrame(connection, start, sample);
    usleep(500'000);
    kill(child, SIGTERM);
    int status = 0;
    rusage usage {};
    wait4(child, &status, 0, &usage);
    if (!drawn) {
        std::fprintf(stderr, "%s showed no window\n", program.c_str());
        std::exit(1);
    }
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    return sample;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    int rounds = 0;
    const std::string_view roundsText = argc > 1 ? argv[1] : "";
    const auto [end, error] = std::from_chars(roundsText.begin(), roundsText.end(), rounds);
    if (argc < 3 || error != std::errc() || end != roundsText.end() || rounds < 1) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM... (ROUNDS at least 1)\n", argv[0]);
        return 2;
    }
    const std::vector<std::string> programs(argv + 2, argv + argc);

    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "no X server at DISPLAY\n");
        return 1;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    damageNotify = damage->first_event + XCB_DAMAGE_NOTIFY;
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY; // CreateNotify, MapNotify
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    std::vector<std::vector<Sample>> samples(programs.size());
    for (int round = -1; round < rounds; ++round) {
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const std::size_t p = (k + static_cast<std::size_t>(round + 1)) % programs.size();
            const Sample sample = Start(connection, programs[p]);
            if (round >= 0)
                samples[p].push_back(sample);
        }
    }

    const auto column = [&](std::size_t p, double Sample::*field) {
        std::vector<double> values;
        for (const Sample &sample : samples[p])
            values.push_back(sample.*field);
        return values;
    };
    std::printf("%-36s %10s %10s %10s\n", "medians", "map (ms)", "drawn (ms)", "peak (MiB)");
    for (std::size_t p = 0; p < programs.size(); ++p)
        std::printf("%-36s %10.1f %10.1f %10.1f\n", programs[p].c_str(),
            Median(column(p, &Sample::mapped)), Median(column(p, &Sample::drawn)),
            Median(column(p, &Sample::peakMiB)));
    // The first program against each of the others: per round against the second, the floor
    // it is measured against, and the medians of those ratios against every other.
    double Sample::*fields[3] = { &Sample::mapped, &Sample::drawn, &Sample::peakMiB };
    for (std::size_t q = 1; q < programs.size(); ++q) {
        std::vector<double> ratios[3];
        if (q == 1)
            std::printf("\n%s against %s, per round:\n", programs[0].c_str(), programs[q].c_str());
        for (int round = 0; round < rounds; ++round) {
            for (int f = 0; f < 3; ++f)
                ratios[f].push_back(samples[0][round].*fields[f] / samples[q][round].*fields[f]);
            if (q == 1)
                std::printf("  round %2d: map %.3fx  drawn %.3fx  peak %.3fx\n", round + 1,
                    ratios[0].back(), ratios[1].back(), ratios[2].back());
        }
        std::printf("%s against %s, median of the per-round ratios: map %.3fx  drawn %.3fx  "
                    "peak %.3fx\n",
            programs[0].c_str(), programs[q].c_str(), Median(ratios[0]), Median(ratios[1]),
            Median(ratios[2]));
    }
    xcb_disconnect(connection);
    return 0;
}
