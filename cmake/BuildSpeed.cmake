# Build speed, applied to every target of this source tree at once:
#   qv_build_speed() at the end of the top-level CMakeLists.txt.
# Precompiled headers: the standard, Qt and GoogleTest headers are compiled
# once per kind of target (a small host target of each kind) and reused by
# every target of that kind, instead of once per source file. A target's kind
# follows what it links (no Qt, QtCore, QtGui or QtWidgets; GoogleTest or not)
# and its own compile options, so that it only ever sees headers it could
# include anyway and the precompiled header matches its flags.
option(QUORVANE_PCH "Precompile the standard, Qt and GoogleTest headers" ON)
# Unity builds: each target's sources compiled a batch at a time, so that the
# headers and templates they share are compiled once per batch. File-local
# names must therefore differ between the sources of one target.
option(QUORVANE_UNITY "Compile each target's sources in batches" ON)
set(QUORVANE_UNITY_BATCH 8 CACHE STRING "Sources per batch of a unity build")
# GCC warns when a class uses a type of an anonymous namespace outside the
# main file, which in a batch is every source but none is a header.
if(QUORVANE_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Wno-subobject-linkage)
endif()

# Linking: the tree has dozens of programs, each with its debug information,
# which the default linker takes several times longer to write than LLVM's.
# The Windows cross-build keeps the toolchain's own linker.
set(QUORVANE_LINKER "lld" CACHE STRING "Linker for -fuse-ld= (empty: the compiler's default)")
if(QUORVANE_LINKER AND NOT WIN32)
  include(CheckLinkerFlag)
  check_linker_flag(CXX "-fuse-ld=${QUORVANE_LINKER}" QV_LINKER_${QUORVANE_LINKER}_WORKS)
  if(QV_LINKER_${QUORVANE_LINKER}_WORKS)
    add_link_options("-fuse-ld=${QUORVANE_LINKER}")
  endif()
endif()

# Rebuilds in several checkouts share one compiler cache when ccache is there.
# With precompiled headers it needs these sloppiness settings, or it never hits.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
endif()

set(qv_pch_std <algorithm> <array> <atomic> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring>
  <functional> <map> <memory> <mutex> <optional> <string> <string_view> <utility> <vector>)
set(qv_pch_core <QString> <QByteArray> <QStringList> <QList> <QHash> <QMap> <QSet> <QVariant>
  <QObject> <QPointer> <QCoreApplication> <QTimer> <QThread> <QMutex> <QElapsedTimer>
  <QDeadlineTimer> <QFile> <QDir> <QFileInfo> <QSaveFile> <QTemporaryDir> <QBuffer> <QDate>
  <QDateTime> <QLocale> <QUrl> <QEvent> <QRegularExpression> <QDebug>)
set(qv_pch_gui <QImage> <QPixmap> <QPainter> <QPainterPath> <QColor> <QFont> <QFontMetrics>
  <QKeyEvent> <QMouseEvent> <QResizeEvent> <QGuiApplication>)
set(qv_pch_widgets <QWidget> <QApplication> <QLabel> <QLineEdit> <QComboBox> <QToolButton>
  <QPushButton> <QCheckBox> <QPlainTextEdit> <QDialog>)
set(qv_pch_gtest <gtest/gtest.h>)

# Every target and imported target that TARGET links, directly or through others.
function(qv_link_closure target out)
  set(seen ${${out}})
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo current)
    set(deps)
    foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(items ${current} ${property})
      if(items)
        list(APPEND deps ${items})
      endif()
    endforeach()
    foreach(dep IN LISTS deps)
      string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" dep "${dep}")
      if(NOT TARGET "${dep}")
        continue()
      endif()
      get_target_property(aliased ${dep} ALIASED_TARGET)
      if(aliased)
        set(dep ${aliased})
      endif()
      if(NOT dep IN_LIST seen)
        list(APPEND seen ${dep})
        list(APPEND todo ${dep})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The kind of TARGET: which headers its precompiled header holds, and the
# libraries a host of that kind links to see them.
function(qv_pch_kind target headers_out libs_out)
  set(closure)
  qv_link_closure(${target} closure)
  set(headers ${qv_pch_std})
  set(libs)
  if(TARGET Qt6::Widgets AND Qt6::Widgets IN_LIST closure)
    list(APPEND headers ${qv_pch_core} ${qv_pch_gui} ${qv_pch_widgets})
    list(APPEND libs Qt6::Widgets)
  elseif(TARGET Qt6::Gui AND Qt6::Gui IN_LIST closure)
    list(APPEND headers ${qv_pch_core} ${qv_pch_gui})
    list(APPEND libs Qt6::Gui)
  elseif(TARGET Qt6::Core AND Qt6::Core IN_LIST closure)
    list(APPEND headers ${qv_pch_core})
    list(APPEND libs Qt6::Core)
  endif()
  foreach(gtest GTest::gtest gtest)
    if(TARGET ${gtest} AND ${gtest} IN_LIST closure)
      list(APPEND headers ${qv_pch_gtest})
      list(APPEND libs ${gtest})
      break()
    endif()
  endforeach()
  set(${headers_out} ${headers} PARENT_SCOPE)
  set(${libs_out} ${libs} PARENT_SCOPE)
endfunction()

# The targets defined under DIR and its subfolders.
function(qv_targets_under dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    qv_targets_under(${subdir} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# Gives TARGET the precompiled header of its kind, made by that kind's host
# (created on first use).
function(qv_use_shared_pch target)
  qv_pch_kind(${target} headers libs)
  get_target_property(options ${target} COMPILE_OPTIONS)
  if(NOT options)
    set(options)
  endif()
  get_target_property(pic ${target} POSITION_INDEPENDENT_CODE)
  string(SHA1 key "${headers}|${libs}|${options}|${pic}")
  string(SUBSTRING ${key} 0 8 key)
  set(host qv_pch_${key})
  if(NOT TARGET ${host})
    set(source ${CMAKE_BINARY_DIR}/pch/${host}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "// The host of a shared precompiled header.\n")
    add_library(${host} OBJECT EXCLUDE_FROM_ALL ${source})
    set_target_properties(${host} PROPERTIES COMPILE_OPTIONS "${options}" UNITY_BUILD OFF
      AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
    if(NOT pic STREQUAL "pic-NOTFOUND")
      set_target_properties(${host} PROPERTIES POSITION_INDEPENDENT_CODE "${pic}")
    endif()
    target_link_libraries(${host} PRIVATE ${libs})
    target_precompile_headers(${host} PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# A source compiled into several targets (a test that builds a library's
# file with flags of its own) stays out of every batch: in a library's batch
# it would come along with its neighbours and be defined twice in the link.
function(qv_keep_shared_sources_apart targets)
  set(seen)
  set(shared)
  foreach(target IN LISTS targets)
    get_target_property(source_dir ${target} SOURCE_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
      if(source MATCHES "\\$<")
        continue()
      endif()
      cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE)
      if(source IN_LIST seen)
        list(APPEND shared ${source})
      endif()
      list(APPEND seen ${source})
    endforeach()
  endforeach()
  foreach(target IN LISTS targets)
    get_target_property(source_dir ${target} SOURCE_DIR)
    set_source_files_properties(${shared} DIRECTORY ${source_dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
endfunction()

function(qv_build_speed)
  qv_targets_under(${CMAKE_SOURCE_DIR} all_targets)
  set(targets)
  foreach(target IN LISTS all_targets)
    get_target_property(type ${target} TYPE)
    get_target_property(source_dir ${target} SOURCE_DIR)
    cmake_path(IS_PREFIX CMAKE_SOURCE_DIR "${source_dir}" ours)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$" OR NOT ours)
      continue()
    endif()
    # The compiled resources' object libraries hold only data.
    get_target_property(sources ${target} SOURCES)
    list(FILTER sources EXCLUDE REGEX "/qrc_[^/]*\\.cpp$")
    # The precompiled headers are C++ ones: a target with C sources keeps none.
    set(c_sources ${sources})
    list(FILTER c_sources INCLUDE REGEX "\\.c$")
    if(sources AND NOT c_sources)
      list(APPEND targets ${target})
    endif()
  endforeach()
  foreach(target IN LISTS targets)
    if(QUORVANE_PCH)
      qv_use_shared_pch(${target})
    endif()
    if(QUORVANE_UNITY)
      set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${QUORVANE_UNITY_BATCH})
    endif()
  endforeach()
  if(QUORVANE_UNITY)
    qv_keep_shared_sources_apart("${targets}")
  endif()
endfunction()
