# cmake -DDIST=FOLDER -DFILES=NAME,... -DTEMPLATE=FILE -P seal.cmake: writes FOLDER's
# service_worker.js from TEMPLATE, with the files' names and a cache named after their hash.
string(REPLACE "," ";" FILES "${FILES}")
set(hashes "")
set(names "")
foreach(file ${FILES})
    file(SHA256 ${DIST}/${file} hash)
    string(APPEND hashes ${hash})
    string(APPEND names "    './${file}',\n")
endforeach()
string(SHA256 build_hash "${hashes}")
string(SUBSTRING ${build_hash} 0 16 KOYOMIMARU_CACHE_HASH)
set(KOYOMIMARU_CACHED_FILES "    './',\n${names}")
configure_file(${TEMPLATE} ${DIST}/service_worker.js @ONLY)
