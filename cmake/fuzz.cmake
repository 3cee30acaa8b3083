# PAYROLL_FUZZ: every *_fuzz.cc becomes a libFuzzer program <name>_fuzz linking the library
# of its folder. The libraries are instrumented for coverage and built with the address and
# undefined-behaviour sanitizers; clang is needed. Run one: build-fuzz/real6_fuzz -max_total_time=60
option(PAYROLL_FUZZ "Build the libFuzzer programs (*_fuzz.cc); needs clang" OFF)

if(PAYROLL_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "PAYROLL_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)

  # Runs once every layer exists: a fuzz program links the library of the folder it lies in.
  function(payroll_fuzz_programs)
    get_property(targets DIRECTORY ${CMAKE_SOURCE_DIR} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(library IN LISTS targets)
      get_target_property(type ${library} TYPE)
      if(NOT type STREQUAL "STATIC_LIBRARY")
        continue()
      endif()
      get_target_property(folder ${library} PAYROLL_FOLDER)
      if(NOT folder)
        continue()
      endif()
      file(GLOB_RECURSE fuzz_sources CONFIGURE_DEPENDS ${folder}/*_fuzz.cc)
      foreach(src IN LISTS fuzz_sources)
        get_filename_component(name ${src} NAME_WE)
        add_executable(${name} ${src})
        target_link_libraries(${name} PRIVATE ${library})
        target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
      endforeach()
    endforeach()
  endfunction()
  cmake_language(DEFER CALL payroll_fuzz_programs)
endif()
