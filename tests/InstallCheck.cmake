# Installs the build into a scratch prefix and checks what a desktop needs:
# the program, its sounds and questions, the icons, a desktop entry that
# opens question files, the file type, the AppStream data and the manual.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()
set(expected
    bin/quizmora
    bin/quizmora-check
    bin/quizmora-board
    bin/quizmora-editor
    games/quizmora
    share/quizmora/Sounds/buzzer2.wav
    share/quizmora/Sounds/buzz_in.wav
    share/quizmora/Sounds/ten_thousand_dollars.wav
    share/quizmora/questions/capitals.qzm
    share/applications/quizmora.desktop
    share/applications/quizmora.editor.desktop
    share/mime/packages/quizmora.xml
    share/man/man6/quizmora.6.gz
    share/man/man1/quizmora-check.1.gz
    share/man/man1/quizmora-board.1.gz
    share/man/man1/quizmora-editor.1.gz
    share/doc/quizmora/copyright
    share/doc/quizmora/changelog.gz)
foreach(size 16 32 48 64 128 256)
    list(APPEND expected share/icons/hicolor/${size}x${size}/apps/quizmora.png)
endforeach()
foreach(path ${expected})
    if(NOT EXISTS ${PREFIX}/${path})
        message(FATAL_ERROR "not installed: ${path}")
    endif()
endforeach()
file(GLOB sounds ${PREFIX}/share/quizmora/Sounds/*.wav)
list(LENGTH sounds soundCount)
if(NOT soundCount EQUAL 14)
    message(FATAL_ERROR "installed ${soundCount} sounds, not 14")
endif()
file(GLOB metainfo ${PREFIX}/share/metainfo/*.metainfo.xml)
list(LENGTH metainfo metainfoCount)
if(NOT metainfoCount EQUAL 1)
    message(FATAL_ERROR "expected one AppStream file, found ${metainfoCount}")
endif()
file(READ ${PREFIX}/share/applications/quizmora.desktop entry)
if(NOT entry MATCHES "\nExec=quizmora %f\n")
    message(FATAL_ERROR "the desktop entry does not open the file it is given")
endif()
if(NOT entry MATCHES "\nMimeType=application/x-quizmora;application/x-quizmora-night;\n")
    message(FATAL_ERROR "the desktop entry does not claim question files and nights")
endif()
if(NOT entry MATCHES "\nActions=host-view;fill-screen;buzzers;\n" OR
   NOT entry MATCHES "\n\\[Desktop Action host-view\\]\nName=Play with the host's view\nExec=quizmora --host-view %f\n")
    message(FATAL_ERROR "the desktop entry has no action for the host's view")
endif()
if(NOT entry MATCHES "\n\\[Desktop Action fill-screen\\]\nName=Play filling the screen\nExec=quizmora --fit --wrap %f\n")
    message(FATAL_ERROR "the desktop entry has no action to play filling the screen")
endif()
if(NOT entry MATCHES "\n\\[Desktop Action buzzers\\]\nName=Play with buzzers\nExec=quizmora --buzzers %f\n")
    message(FATAL_ERROR "the desktop entry has no action to play with buzzers")
endif()
file(READ ${PREFIX}/share/applications/quizmora.editor.desktop editorEntry)
if(NOT editorEntry MATCHES "\nExec=quizmora-editor %f\n" OR
   NOT editorEntry MATCHES "\nMimeType=application/x-quizmora;\n")
    message(FATAL_ERROR "the editor's desktop entry does not open question files")
endif()
# Among the tools that make boards, not among the games.
if(NOT editorEntry MATCHES "\nCategories=Office;\n")
    message(FATAL_ERROR "the editor's menu entry is not filed under Office")
endif()
file(READ ${PREFIX}/share/mime/packages/quizmora.xml mime)
if(NOT mime MATCHES "type=\"application/x-quizmora\"" OR NOT mime MATCHES "pattern=\"\\*\\.qzm\"")
    message(FATAL_ERROR "the file type does not cover *.qzm")
endif()
if(NOT mime MATCHES "type=\"application/x-quizmora-night\"" OR NOT mime MATCHES "pattern=\"\\*\\.qzn\"")
    message(FATAL_ERROR "the file type of a night does not cover *.qzn")
endif()
file(REMOVE_RECURSE ${PREFIX})
