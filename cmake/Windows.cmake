# The Windows build, included by the top-level CMakeLists.txt before any
# package is looked up. Natively (MSVC, docs/windows.md) the packages come
# from Qt's installer and vcpkg; cross-built with mingw-w64
# (scripts/build-windows.sh) they come from a prefix of Windows libraries,
# QV_WIN64_PREFIX, which the prefix's own toolchain file also reads.

if(CMAKE_CROSSCOMPILING)
  if(NOT QV_WIN64_PREFIX AND DEFINED ENV{QV_WIN64_PREFIX})
    set(QV_WIN64_PREFIX "$ENV{QV_WIN64_PREFIX}")
  endif()
  set(QV_WIN64_PREFIX "${QV_WIN64_PREFIX}" CACHE PATH "Prefix of the cross-built Windows libraries")
  if(NOT EXISTS "${QV_WIN64_PREFIX}/lib/cmake/Qt6/Qt6Config.cmake")
    message(FATAL_ERROR "No Windows libraries in '${QV_WIN64_PREFIX}' (lib/cmake/Qt6 missing): "
      "name the prefix with -DQV_WIN64_PREFIX=<folder> (scripts/build-windows.sh uses ../shared/win64)")
  endif()
  list(APPEND CMAKE_PREFIX_PATH "${QV_WIN64_PREFIX}")
  # moc, rcc, uic and lrelease run on this machine: Debian's Qt of the same version.
  set(QT_HOST_PATH /usr CACHE PATH "Host Qt for the build tools")
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/${CMAKE_HOST_SYSTEM_PROCESSOR}-linux-gnu/cmake CACHE PATH "")
  # pkg-config must see the prefix's libraries, never the host's.
  set(ENV{PKG_CONFIG_LIBDIR} "${QV_WIN64_PREFIX}/lib/pkgconfig")
  set(ENV{PKG_CONFIG_PATH} "")
  # The prefix has zlib as its DLL only; Qt's copy of the same zlib release brings the header.
  set(ZLIB_INCLUDE_DIR "${QV_WIN64_PREFIX}/include/QtZlib" CACHE PATH "")
  set(ZLIB_LIBRARY "${QV_WIN64_PREFIX}/bin/zlib1.dll" CACHE FILEPATH "")
  # RapidJSON is headers only and the same on every system: the host's, alone
  # in an include folder of its own (never the whole /usr/include).
  find_path(QV_RAPIDJSON_HOST rapidjson/document.h PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(QV_RAPIDJSON_HOST)
    set(RAPIDJSON_INCLUDE_DIRS ${CMAKE_BINARY_DIR}/include/rapidjson-host)
    file(MAKE_DIRECTORY ${RAPIDJSON_INCLUDE_DIRS})
    file(CREATE_LINK ${QV_RAPIDJSON_HOST}/rapidjson ${RAPIDJSON_INCLUDE_DIRS}/rapidjson SYMBOLIC)
    include_directories(SYSTEM ${RAPIDJSON_INCLUDE_DIRS})
  endif()
endif()


# The program's Windows resource: version information (what the self-update
# and `publish` read), icon and manifest; and no console window.
function(qv_windows_program target description)
  set(QV_RC_DESCRIPTION "${description}")
  set(QV_RC_NAME ${target})
  set(QV_RC_ICON ${CMAKE_SOURCE_DIR}/src/resources/windows/Quorvane.ico)
  set(QV_RC_MANIFEST ${CMAKE_SOURCE_DIR}/src/resources/windows/Quorvane.manifest)
  configure_file(${CMAKE_SOURCE_DIR}/src/resources/windows/Programma.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}.rc PROPERTIES
    OBJECT_DEPENDS "${QV_RC_ICON};${QV_RC_MANIFEST}")
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

# GoogleTest built from its sources with this compiler (the host's library is for Linux).
if(QUORVANE_BUILD_TESTS AND CMAKE_CROSSCOMPILING)
  set(QV_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources for the Windows build")
  if(NOT EXISTS ${QV_GTEST_SOURCE}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest sources not found in ${QV_GTEST_SOURCE}: install googletest (scripts/install-deps.sh)")
  endif()
  set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QV_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()

# The tests of a cross build run under Wine (scripts/test-windows-suites.sh),
# each through scripts/wine-test.sh, which ends the test when its program ends.
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_CROSSCOMPILING_EMULATOR bash ${CMAKE_SOURCE_DIR}/scripts/wine-test.sh)
endif()
