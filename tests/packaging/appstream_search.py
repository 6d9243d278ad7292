"""appstream_search.py CATALOGUE TERM...: searches the AppStream catalogue folder CATALOGUE for
each term, as a software centre does (AppStream's own pool, in the locale of the environment),
and prints each term with the ids of the components it finds, one term a line."""

import sys
import warnings

import gi

gi.require_version("AppStream", "1.0")
from gi.repository import AppStream  # noqa: E402

warnings.simplefilter("ignore", DeprecationWarning)
pool = AppStream.Pool()
pool.set_load_std_data_locations(False)
pool.add_extra_data_location(sys.argv[1], AppStream.FormatStyle.CATALOG)
pool.set_cache_flags(AppStream.CacheFlags.NONE)
pool.load()
for term in sys.argv[2:]:
    print(term, " ".join(component.get_id() for component in pool.search(term)))
