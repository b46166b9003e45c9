# The LV2 bundle: loaded through JUCE's LV2 hosting beside the VST3 bundle, and read and run
# by Debian's command-line LV2 hosts (lilv-utils), which find it through LV2_PATH.
if(NOT WHIRLANE_LV2)
    return()
endif()

whirlane_hosted_test(whirlane_lv2_host_tests Lv2HostTests.cpp)
# Written by JUCE's LV2 hosting from the 1.0.0 bundle, whose parameters were properties.
target_compile_definitions(whirlane_lv2_host_tests PRIVATE WHIRLANE_LV2_STATE_1_0_0="${CMAKE_CURRENT_SOURCE_DIR}/data/lv2-state-1.0.0.ttl")

# The bundle driven bare, as the plainest LV2 hosts drive it.
whirlane_hosted_test(whirlane_lv2_bare_tests Lv2BareTests.cpp ${WHIRLANE_TEST_SUPPORT}/RealtimeGuard.cpp)
target_link_libraries(whirlane_lv2_bare_tests PRIVATE ${CMAKE_DL_LIBS})

find_program(WHIRLANE_LV2INFO lv2info)
if(WHIRLANE_LV2INFO)
    whirlane_bundle_path(bundle LV2)
    add_test(NAME whirlane_lv2_tools
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/Lv2ToolsCheck.sh "${bundle}" "${WHIRLANE_LV2_URI}" $<TARGET_FILE:whirlane-render>)
    whirlane_test_labels(whirlane_lv2_tools host)
else()
    message(STATUS "lv2info not found (lilv-utils): the LV2 command-line host test is left out")
endif()
