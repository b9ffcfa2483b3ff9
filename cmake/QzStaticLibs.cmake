# Libraries linked into the qzview executable instead of loaded at start.
# Measured on one headless picture: every shared library the dynamic loader
# maps and binds costs start-up time, and a short run is mostly start-up.
# libstdc++ and libgcc built in took a run from 2.1 to 1.5 ms; libpng and
# zlib built in, to 1.3 ms (an empty C program: 0.5 ms). libpng only ever
# writes pictures here, never reads untrusted ones.
option(QZVIEW_STATIC_LIBS "Link libstdc++, libgcc, libpng and zlib statically into qzview" ON)

# qzview::png: libpng with zlib, from their static archives when asked and found.
add_library(qzview_png INTERFACE)
add_library(qzview::png ALIAS qzview_png)
if(QZVIEW_STATIC_LIBS AND NOT QZVIEW_SANITIZE)
  find_library(QZ_PNG_ARCHIVE NAMES libpng16.a libpng.a)
  find_library(QZ_ZLIB_ARCHIVE NAMES libz.a)
endif()
if(QZVIEW_STATIC_LIBS AND NOT QZVIEW_SANITIZE AND QZ_PNG_ARCHIVE AND QZ_ZLIB_ARCHIVE)
  target_include_directories(qzview_png INTERFACE ${PNG_INCLUDE_DIRS})
  target_link_libraries(qzview_png INTERFACE ${QZ_PNG_ARCHIVE} ${QZ_ZLIB_ARCHIVE} m)
else()
  target_link_libraries(qzview_png INTERFACE PNG::PNG)
endif()

# qz_static_runtime(TARGET): the C++ runtime built into an executable. Not for
# executables that also load C++ shared libraries (GoogleTest, Google
# Benchmark), which would then hold two runtimes; not with the sanitizers,
# whose runtime must come first.
function(qz_static_runtime target)
  if(QZVIEW_STATIC_LIBS AND NOT QZVIEW_SANITIZE)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()
