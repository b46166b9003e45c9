# The render tool's command-line tests run the built whirlane-render as a child process.
whirlane_test(whirlane_render_tool_tests RenderToolTests.cpp)
whirlane_bundle_path(render_tool_bundle VST3)
target_compile_definitions(whirlane_render_tool_tests PRIVATE WHIRLANE_RENDER_TOOL="$<TARGET_FILE:whirlane-render>"
    WHIRLANE_FACTORY_PRESETS="${CMAKE_SOURCE_DIR}/resources/presets" WHIRLANE_VERSION="${PROJECT_VERSION}"
    WHIRLANE_VST3_BUNDLE="${render_tool_bundle}")
# forkpty, for the run on a terminal.
target_link_libraries(whirlane_render_tool_tests PRIVATE util)
add_dependencies(whirlane_render_tool_tests whirlane-render)
