# Writes a header with one hash over the renderer's sources, so that the sprite cache keys
# change exactly when the renderer does. Only the files' contents count (not their paths), so
# every clone on the machine computes the same hash. Run as
#   cmake -DOUT=<header> -DLIST=<file naming one source per line> -P source_hash.cmake
file(STRINGS "${LIST}" sources)
set(all "")
foreach(f IN LISTS sources)
  file(SHA256 "${f}" h)
  string(APPEND all "${h}\n")
endforeach()
string(SHA256 hash "${all}")
file(WRITE "${OUT}.tmp" "#pragma once\n#define CORVELLA_ROPE_SOURCE_HASH \"${hash}\"\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
