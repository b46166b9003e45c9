# The user manual builds from its groff source and the screenshots into the build tree as a
# PDF of two to four pages with its pictures, without a warning from groff (an overfull line
# or a broken table shows up as one).
find_program(WHIRLANE_PDFINFO pdfinfo)
find_program(WHIRLANE_PDFIMAGES pdfimages)
if(WHIRLANE_PDFINFO AND WHIRLANE_PDFIMAGES)
    add_test(NAME whirlane_manual_pdf
        COMMAND ${CMAKE_COMMAND}
            -DMAKE_MANUAL=${CMAKE_SOURCE_DIR}/scripts/make-manual.sh
            -DOUTPUT_DIR=${CMAKE_BINARY_DIR}/manual
            -DPDFINFO=${WHIRLANE_PDFINFO}
            -DPDFIMAGES=${WHIRLANE_PDFIMAGES}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/ManualCheck.cmake)
    whirlane_test_labels(whirlane_manual_pdf host)
else()
    message(STATUS "pdfinfo or pdfimages not found (poppler-utils): the manual test is left out")
endif()
