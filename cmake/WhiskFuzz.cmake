# The fuzzing set-up. whisk_fuzz_target(Name LIBS ...) builds tests/fuzz/<Name>Fuzz.cpp (which
# defines LLVMFuzzerTestOneInput) with its seed corpus tests/fuzz/corpus/<Name>/:
# - with WHISK_FUZZ (clang; scripts/fuzz.sh) as the libFuzzer program fuzz_<Name>;
# - otherwise as a program that replays the corpus once, run by the normal test suite.
function(whisk_fuzz_target name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  set(source "${CMAKE_CURRENT_SOURCE_DIR}/${name}Fuzz.cpp")
  set(corpus "${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name}")
  if(WHISK_FUZZ)
    add_executable(fuzz_${name} "${source}")
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(fuzz_${name} "${source}" "${CMAKE_SOURCE_DIR}/tests/fuzz/ReplayCorpus.cpp")
    add_test(NAME Fuzz.${name}.ReplaysCorpus COMMAND fuzz_${name} "${corpus}")
  endif()
  target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
endfunction()
