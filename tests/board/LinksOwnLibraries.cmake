# Fails when a program's link line names a library it should not carry:
# quizmora-board and the editor take the sheet and the safe printing from
# libraries of their own, not from the checker or the board tool.
# Run with -DLINK_LINE=file and -DFORBIDDEN=name;name.
if(NOT EXISTS "${LINK_LINE}")
    message(FATAL_ERROR "no link line at ${LINK_LINE}")
endif()
file(READ "${LINK_LINE}" line)
if(NOT line MATCHES "libquizmora_sheet\\.a")
    message(FATAL_ERROR "the link line carries no quizmora_sheet: not the program this check expects")
endif()
foreach(library IN LISTS FORBIDDEN)
    if(line MATCHES "lib${library}\\.a")
        message(FATAL_ERROR "the link line names ${library}:\n${line}")
    endif()
endforeach()
