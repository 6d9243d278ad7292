// The program in the browser: the window the page already shows, wired to its behaviour, and
// kept for offline use by the service worker.
#include "web/form1.h"

#include <emscripten/val.h>

int main()
{
    static Form1 window;
    const emscripten::val serviceWorker = emscripten::val::global("navigator")["serviceWorker"];
    if (!serviceWorker.isUndefined())
        serviceWorker.call<emscripten::val>("register", std::string("service_worker.js"))
            .call<void>("catch", emscripten::val::module_property("koyomimaruIgnore"));
}
