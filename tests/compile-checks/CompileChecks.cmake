# cmake -DCOMPILER=... -DSOURCE_DIR=<src> -DSNIPPET=<file> -P CompileChecks.cmake
# Case 1 must build; cases 2 to 5 must not, each for the reason its table gives.
function(check number must_fail reason)
  execute_process(
    COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${SOURCE_DIR} -DCASE=${number} ${SNIPPET}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(must_fail AND status EQUAL 0)
    message(FATAL_ERROR "case ${number} built, and must not")
  elseif(NOT must_fail AND NOT status EQUAL 0)
    message(FATAL_ERROR "case ${number} must build:\n${output}")
  elseif(must_fail AND NOT output MATCHES "${reason}")
    message(FATAL_ERROR "case ${number} failed for another reason than \"${reason}\":\n${output}")
  endif()
endfunction()
check(1 FALSE "")
check(2 TRUE "one value for each printer model")
check(3 TRUE "one value for each printer model")
check(4 TRUE "one value for each printer model")
check(5 TRUE "ModelSet")
