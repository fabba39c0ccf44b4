# Runs lupdate on copies of the .ts files and fails when one changes or lupdate warns.
# In: LUPDATE, PROJECT_CMAKE, GENERATE_PROJECT, TS_FILES, OPTIONS, WORK_DIR.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
set(copies "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  if(NOT EXISTS "${ts}")
    message(FATAL_ERROR "${ts} is missing: cmake --build build --target update_translations")
  endif()
  file(COPY_FILE "${ts}" "${WORK_DIR}/${name}")
  list(APPEND copies "${WORK_DIR}/${name}")
endforeach()

# The build's own project, pointed at the copies.
file(READ "${PROJECT_CMAKE}" project)
file(WRITE "${WORK_DIR}/project.cmake" "${project}set(lupdate_translations \"${copies}\")\n")
execute_process(COMMAND "${CMAKE_COMMAND}" "-DIN_FILE=${WORK_DIR}/project.cmake"
  "-DOUT_FILE=${WORK_DIR}/project.json" -P "${GENERATE_PROJECT}"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cannot write the lupdate project from ${PROJECT_CMAKE}")
endif()
execute_process(COMMAND "${LUPDATE}" -project "${WORK_DIR}/project.json" ${OPTIONS}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT "${out}${err}" STREQUAL "")
  message(FATAL_ERROR "lupdate failed or warned (exit ${rc}):\n${out}${err}")
endif()

set(stale "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name "${ts}" NAME)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${ts}" "${WORK_DIR}/${name}"
    RESULT_VARIABLE differs)
  if(differs)
    execute_process(COMMAND diff -u "${ts}" "${WORK_DIR}/${name}" OUTPUT_VARIABLE d)
    string(SUBSTRING "${d}" 0 4000 d)
    message("${d}")
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "not current: ${stale}; run cmake --build build --target update_translations "
    "and commit translations/")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
