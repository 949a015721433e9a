# whisk_library(NAME DIR [DEPS ...]): one static library per folder, made of every .cpp below
# DIR, except those below a sub-folder that has a CMakeLists.txt of its own (a library of its
# own). Each library registers its component types from an explicit function (see
# docs/engine.md), so nothing depends on static initialisation and a missing dependency is a
# link error. A folder with no sources yet becomes an interface library.
function(whisk_library name dir)
  get_filename_component(root "${dir}" ABSOLUTE)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${root}/*.cpp")
  file(GLOB_RECURSE own_lists CONFIGURE_DEPENDS "${root}/*/CMakeLists.txt")
  foreach(own_list IN LISTS own_lists)
    get_filename_component(own_dir "${own_list}" DIRECTORY)
    foreach(source IN LISTS sources)
      string(FIND "${source}" "${own_dir}/" at)
      if(at EQUAL 0)
        list(REMOVE_ITEM sources "${source}")
      endif()
    endforeach()
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
