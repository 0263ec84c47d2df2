# Compiles the gettext catalogues po/*.po into a C++ table, so that every
# platform the program is built for carries its translations inside the
# executable and needs no gettext library at run time.
#
#   cmake -DPO_DIR=<folder of the .po files> -DOUTPUT=<file.cpp> -P MessageCatalogues.cmake
#
# Each catalogue is named after its file (ja.po gives "ja"). The header entry,
# fuzzy entries and entries without a translation are left out: the program
# then shows the English text, as gettext does. The strings keep the C escapes
# they have in the .po file, which C++ reads the same way.

cmake_policy(VERSION 3.25)

if(NOT PO_DIR OR NOT OUTPUT)
  message(FATAL_ERROR "MessageCatalogues.cmake needs PO_DIR and OUTPUT")
endif()

# CMake lists split on ';' and treat '[' and ']' specially: keep those out of
# the lines while they are handled, and put them back in the output.
function(ostrel_po_lines file out)
  file(READ ${file} text)
  string(REPLACE "\r" "" text "${text}")
  string(REPLACE ";" "@SEMICOLON@" text "${text}")
  string(REPLACE "[" "@LBRACKET@" text "${text}")
  string(REPLACE "]" "@RBRACKET@" text "${text}")
  string(REPLACE "\\" "@BACKSLASH@" text "${text}")
  string(REPLACE "\n" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(ostrel_po_restore text out)
  string(REPLACE "@SEMICOLON@" ";" text "${text}")
  string(REPLACE "@LBRACKET@" "[" text "${text}")
  string(REPLACE "@RBRACKET@" "]" text "${text}")
  string(REPLACE "@BACKSLASH@" "\\" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The C++ form of one finished entry, appended to `entries` in the caller.
macro(ostrel_po_flush)
  if(field STREQUAL "msgstr" AND NOT text_msgid STREQUAL "\"\""
     AND NOT text_msgstr STREQUAL "\"\"" AND NOT fuzzy)
    string(APPEND entries "    {${text_msgid},\n     ${text_msgstr}},\n")
  endif()
  set(field "")
  set(text_msgid "")
  set(text_msgstr "")
  set(fuzzy FALSE)
endmacro()

file(GLOB po_files ${PO_DIR}/*.po)
list(SORT po_files)
set(tables "")
set(list_entries "")
foreach(po IN LISTS po_files)
  get_filename_component(language ${po} NAME_WE)
  string(MAKE_C_IDENTIFIER "${language}" ident)
  ostrel_po_lines(${po} lines)
  set(entries "")
  set(field "")
  set(fuzzy FALSE)
  set(line_number 0)
  foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      ostrel_po_flush()
    elseif(line MATCHES "^#,.*fuzzy")
      set(fuzzy TRUE)
    elseif(line MATCHES "^#")
      # translator comments, references, obsolete entries
    elseif(line MATCHES "^(msgid|msgstr) +(\".*\")$")
      # The program's texts need neither contexts nor plural forms.
      if(CMAKE_MATCH_1 STREQUAL "msgid" AND field STREQUAL "msgstr")
        ostrel_po_flush()
      endif()
      set(field ${CMAKE_MATCH_1})
      set(text_${field} "${CMAKE_MATCH_2}")
    elseif(line MATCHES "^\".*\"$" AND NOT field STREQUAL "")
      # A continued string stays a separate literal: C++ joins them without
      # letting an escape of one piece run into the next.
      set(text_${field} "${text_${field}} ${line}")
    else()
      message(FATAL_ERROR "${po}:${line_number}: not a line of a gettext catalogue")
    endif()
  endforeach()
  ostrel_po_flush()
  ostrel_po_restore("${entries}" entries)
  string(APPEND tables "constexpr CatalogueEntry k${ident}[] = {\n${entries}};\n\n")
  string(APPEND list_entries "    {\"${language}\", k${ident}},\n")
endforeach()

set(content "// Made by cmake/MessageCatalogues.cmake from po/*.po: change the catalogues, not this file.
#include \"resources/message_catalogues.h\"

namespace ostrel {
namespace {

${tables}constexpr MessageCatalogue kCatalogues[] = {
${list_entries}};

}  // namespace

std::span<const MessageCatalogue> BuiltInCatalogues() { return kCatalogues; }

}  // namespace ostrel
")

# Rewritten only when it changes, so an unchanged catalogue rebuilds nothing.
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL content)
  file(WRITE ${OUTPUT} "${content}")
endif()
