# Writes the README's Hungarian usage section ("## Használat", up to the next
# section) to OUT as a Markdown page of its own, for the help to show.
# Usage: cmake -DREADME=README.md -DOUT=usage.md -P usage_from_readme.cmake
file(READ "${README}" readme)
set(heading "\n## Használat\n")
string(FIND "${readme}" "${heading}" start)
if(start LESS 0)
  message(FATAL_ERROR "${README} has no section \"## Használat\"")
endif()
string(LENGTH "${heading}" length)
math(EXPR start "${start} + ${length}")
string(SUBSTRING "${readme}" ${start} -1 usage)
string(FIND "${usage}" "\n## " end)
if(end GREATER_EQUAL 0)
  string(SUBSTRING "${usage}" 0 ${end} usage)
endif()
file(WRITE "${OUT}.new" "# Használat\n${usage}\n")
file(COPY_FILE "${OUT}.new" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.new")
