# The synthesiser, and the `audio` target that turns each recipe in Resources/Audio into a WAV file in <build>/Audio.

file(GLOB synth_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/synth/*.cpp)
pkg_check_modules(YAML REQUIRED IMPORTED_TARGET yaml-cpp)
add_executable(tessarine-synth ${synth_sources})
target_link_libraries(tessarine-synth PRIVATE PkgConfig::YAML)
# Every build waits for it, so it is fast in all of them.
target_compile_options(tessarine-synth PRIVATE -O2 -fno-sanitize=all -U_GLIBCXX_ASSERTIONS)
target_link_options(tessarine-synth PRIVATE -fno-sanitize=all)

block()
  set(recipe_dir ${PROJECT_SOURCE_DIR}/Resources/Audio)
  set(wave_dir ${PROJECT_BINARY_DIR}/Audio)
  file(MAKE_DIRECTORY ${wave_dir}/Sounds ${wave_dir}/Musics)
  file(GLOB recipes CONFIGURE_DEPENDS RELATIVE ${recipe_dir} ${recipe_dir}/Sounds/*.yaml ${recipe_dir}/Musics/*.yaml)
  foreach(recipe ${recipes})
    string(REGEX REPLACE "yaml$" "wav" wave ${wave_dir}/${recipe})
    add_custom_command(
      OUTPUT ${wave}
      COMMAND tessarine-synth ${recipe_dir}/Instruments.yaml ${recipe_dir}/${recipe} ${wave}
      DEPENDS tessarine-synth ${recipe_dir}/Instruments.yaml ${recipe_dir}/${recipe}
      COMMENT "Synthesising ${recipe}"
      VERBATIM)
    list(APPEND waves ${wave})
  endforeach()
  add_custom_target(audio ALL DEPENDS ${waves})
  install(DIRECTORY ${wave_dir} DESTINATION share/tessarine)
endblock()

# The programs that play sound are declared later.
function(tessarine_require_audio)
  foreach(program tessarine tessarine-tests)
    if(TARGET ${program})
      add_dependencies(${program} audio)
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL tessarine_require_audio)
