# Installs the build into a scratch prefix and checks what a menu launch
# needs: the program, its sounds and questions, the icon and a desktop entry
# that starts it beside its sounds.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
foreach(path
        bin/quizmora
        share/quizmora/Sounds/buzzer2.wav
        share/quizmora/Sounds/ten_thousand_dollars.wav
        share/quizmora/questions/capitals.qzm
        share/icons/hicolor/256x256/apps/quizmora.png
        share/applications/quizmora.desktop)
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(GLOB sounds ${PREFIX}/share/quizmora/Sounds/*.wav)
list(LENGTH sounds soundCount)
if(NOT soundCount EQUAL 13)
    message(FATAL_ERROR "installed ${soundCount} sounds, not 13")
endif()
file(READ ${PREFIX}/share/applications/quizmora.desktop entry)
if(NOT entry MATCHES "\nPath=${PREFIX}/share/quizmora\n" AND NOT entry MATCHES "\nPath=[^\n]*/share/quizmora\n")
    message(FATAL_ERROR "the desktop entry does not start the game beside its sounds")
endif()
if(NOT entry MATCHES "\nExec=[^\n]*/bin/quizmora\n")
    message(FATAL_ERROR "the desktop entry does not name the program")
endif()
file(REMOVE_RECURSE ${PREFIX})
