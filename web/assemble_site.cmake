# SPDX-License-Identifier: GPL-3.0-or-later
# Lays the site out in SITE from the page's sources (SOURCE), the native
# build's pictures, sounds and texts (ASSETS) and the WebAssembly module
# (MODULE_DIR); the service worker last, since it lists every file and is
# named by their contents.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${SITE})
file(MAKE_DIRECTORY ${SITE})
file(COPY ${ASSETS}/ DESTINATION ${SITE} PATTERN page-texts.txt EXCLUDE)
file(COPY ${SOURCE}/ DESTINATION ${SITE} PATTERN *.in EXCLUDE)
file(COPY ${MODULE_DIR}/kestrune.mjs ${MODULE_DIR}/kestrune.wasm DESTINATION ${SITE})

# The page's texts and its colour are the desktop's own.
file(STRINGS ${ASSETS}/page-texts.txt texts ENCODING UTF-8)
foreach(line IN LISTS texts)
  string(FIND "${line}" "=" at)
  string(SUBSTRING "${line}" 0 ${at} name)
  math(EXPR at "${at} + 1")
  string(SUBSTRING "${line}" ${at} -1 value)
  set(${name} "${value}")
endforeach()
# The page's style in the page itself: a separate sheet would hold back the
# splash's first paint for a round trip.
file(READ ${SOURCE}/style.css PAGE_STYLE)
string(CONFIGURE "${PAGE_STYLE}" PAGE_STYLE @ONLY)
configure_file(${SOURCE}/index.html.in ${SITE}/index.html @ONLY)
file(REMOVE ${SITE}/style.css)
configure_file(${SOURCE}/manifest.webmanifest.in ${SITE}/manifest.webmanifest @ONLY)

# Every file but the worker, relative, with its size and digest; the
# pictures drawn for one screen ratio are cached when a page of that ratio
# has drawn with them, not before. Their index is every ratio's, and a page
# cannot start without it.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(SORT files)
set(precache "")
set(manifest "")
set(digests "")
foreach(f IN LISTS files)
  file(SHA256 ${SITE}/${f} digest)
  file(SIZE ${SITE}/${f} size)
  string(APPEND digests "${f}${digest}")
  string(APPEND manifest "  \"${f}\": [${size}, \"${digest}\"],\n")
  if(NOT f MATCHES "^pictures/" OR f STREQUAL "pictures/items.json")
    string(APPEND precache "  \"${f}\",\n")
  endif()
endforeach()
string(SHA256 SITE_DIGEST "${digests}")
string(SUBSTRING ${SITE_DIGEST} 0 12 SITE_DIGEST)
set(CACHE_NAME "kestrune-${VERSION}-${SITE_DIGEST}")
set(FILES "${manifest}")
set(PRECACHE "${precache}")
configure_file(${SOURCE}/sw.js.in ${SITE}/sw.js @ONLY)
