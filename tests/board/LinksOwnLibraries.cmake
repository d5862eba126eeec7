# Fails when a program's link line names a library it should not carry:
# quizmora-board and the editor take the sheet and the safe printing from
# libraries of their own, not from the checker or the board tool, and the
# editor its text box from one, not from the game's screens.
# Run with -DLINK_LINE=file and -DFORBIDDEN=name,name (a semicolon would
# reach the script escaped, and the names would make one).
if(NOT EXISTS "${LINK_LINE}")
    message(FATAL_ERROR "no link line at ${LINK_LINE}")
endif()
file(READ "${LINK_LINE}" line)
if(NOT line MATCHES "libquizmora_sheet\\.a")
    message(FATAL_ERROR "the link line carries no quizmora_sheet: not the program this check expects")
endif()
string(REPLACE "," ";" forbidden "${FORBIDDEN}")
foreach(library IN LISTS forbidden)
    if(line MATCHES "lib${library}\\.a")
        message(FATAL_ERROR "the link line names ${library}:\n${line}")
    endif()
endforeach()
