# Joins the fragments of a scanner written in pieces into one flex file:
#   head.lpart, then every NN-topic.lpart in file-name order, then tail.lpart.
# The "%%" separators are written here, so the fragments hold only their own section.
# The output is rewritten only when its text changes, so flex and the compiler run only then.
# With -DSTATES=<file> it also writes the names of the exclusive start conditions, one
# "{"Name", Name}," row each, for code that picks a state by its name.
#   cmake -DDIR=<fragment folder> -DOUT=<file.l> [-DSTATES=<file.inc>] -P concat_lparts.cmake
# Writes CONTENT to PATH unless PATH already holds it, so that what depends on it is not rebuilt.
function(write_if_changed path content)
  set(old "")
  if(EXISTS ${path})
    file(READ ${path} old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE ${path} "${content}")
  endif()
endfunction()

file(GLOB rules RELATIVE ${DIR} ${DIR}/[0-9][0-9]-*.lpart)
list(SORT rules)
file(READ ${DIR}/head.lpart text)
string(APPEND text "\n%%\n")
foreach(part ${rules})
  file(READ ${DIR}/${part} body)
  string(APPEND text "\n  /* ---- ${part} ---- */\n${body}")
endforeach()
file(READ ${DIR}/tail.lpart tail)
string(APPEND text "\n%%\n${tail}")
write_if_changed(${OUT} "${text}")

if(DEFINED STATES)
  string(REGEX MATCHALL "\n%x[ \t]+[A-Za-z_][A-Za-z_0-9]*" decls "${text}")
  set(rows "")
  foreach(d ${decls})
    string(REGEX REPLACE "\n%x[ \t]+" "" name "${d}")
    string(APPEND rows "{\"${name}\", ${name}},\n")
  endforeach()
  write_if_changed(${STATES} "${rows}")
endif()
