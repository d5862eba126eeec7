# Fails when quizmora-check needs Qt Widgets: neither its link line nor the
# libraries the built program loads may name it. Run with -DBINARY=...,
# -DREADELF=... and, where the generator writes one, -DLINK_LINE=file.
if(LINK_LINE AND EXISTS "${LINK_LINE}")
    file(READ "${LINK_LINE}" line)
    if(line MATCHES "Widgets")
        message(FATAL_ERROR "the link line of ${BINARY} names Qt Widgets:\n${line}")
    endif()
endif()
execute_process(COMMAND "${READELF}" -d "${BINARY}"
                OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf could not read ${BINARY}")
endif()
if(NOT dynamic MATCHES "NEEDED.*libQt6Gui")
    message(FATAL_ERROR "${BINARY} needs no Qt Gui: not the program this check expects")
endif()
if(dynamic MATCHES "libQt6Widgets")
    message(FATAL_ERROR "${BINARY} needs Qt Widgets:\n${dynamic}")
endif()
