-- Run by scripts/ardour-check.sh through ardour7-lua, twice:
--   ardour7-lua ardour-check.lua create SESSION_DIR   new session, both formats on one stereo track:
--                                                     the controls read the defaults, rateSync is a
--                                                     list of note names, an untouched control in
--                                                     Touch keeps its value while playing, a factory
--                                                     preset from Ardour's menu moves the controls;
--                                                     depth changed, a few seconds of sound, saved
--   ardour7-lua ardour-check.lua reload SESSION_DIR   the saved session again: the change is back,
--                                                     sound runs, width changed, saved as snapshot
--                                                     "reloaded"
-- ardour7-lua exits 0 even when a script fails, so the last line says how it went.

local phase, dir = arg[1], arg[2]
local lv2Uri = "https://tavori.example/plugins/lumiker-whirlane"
local vst3Name = "Lumiker Whirlane"
-- Both formats name their controls after the parameters. The LV2's ports carry a switch as
-- 0 or 1 and the note value as its index; the VST3's controls carry normalised values.
local depth = { name = "depth", value = 0.25 }
local width = { name = "width", value = 0.75 }
local defaults = {
    { name = "depth", value = 0.7933 },
    { name = "crossoverFreq", value = 0.37727 },
    { name = "onBypass", value = 1 },
    { name = "rateSync", value = 3, lv2Only = true },
}
local failures = 0

local function check(ok, what)
    print((ok and "ok:   " or "FAIL: ") .. what)
    if not ok then failures = failures + 1 end
end

local function startEngine()
    local backend = AudioEngine:set_backend("None (Dummy)", "", "")
    assert(backend and not backend:isnil(), "no dummy audio backend")
    -- a sine on the inputs, so the plug-ins get sound to turn
    backend:set_device_name("Sine Wave")
    assert(AudioEngine:start(false) == 0, "the audio engine did not start")
end

local function findPlugins()
    local found = {}
    for p in ARDOUR.LuaAPI.list_plugins():iter() do
        if p.unique_id == lv2Uri and p.type == ARDOUR.PluginType.LV2 then found.lv2 = p end
        if p.name == vst3Name and p.type == ARDOUR.PluginType.VST3 then found.vst3 = p end
    end
    return found
end

local function control(proc, parameter)
    local automatable = proc:to_automatable()
    for p in automatable:all_automatable_params():iter() do
        local ac = automatable:automation_control(p, false)
        if ac:name() == parameter.name then return ac end
    end
    return nil
end

local function set(procs, parameter)
    for _, proc in pairs(procs) do
        local ac = control(proc, parameter)
        if ac then
            print(string.format("%s %s before: %s", ARDOUR.PluginType.name(proc:to_insert():type()),
                parameter.name, tostring(ac:get_value())))
            ac:set_value(parameter.value, PBD.GroupControlDisposition.NoGroup)
        end
    end
end

local function inserts(track)
    local list = {}
    local i = 0
    while true do
        local proc = track:nth_plugin(i)
        if proc:isnil() then break end
        list[ARDOUR.PluginType.name(proc:to_insert():type())] = proc
        i = i + 1
    end
    return list
end

-- Plays for a while and checks that sound came out of the track.
local function roll(track, seconds)
    local before = Session:transport_sample()
    Session:request_roll(ARDOUR.TransportRequestSource.TRS_UI)
    ARDOUR.LuaAPI.usleep(math.floor(seconds * 1000000))
    local meter = track:peak_meter()
    local peaks = {}
    for channel = 0, 1 do
        peaks[channel + 1] = meter:meter_level(channel, ARDOUR.MeterType.MeterPeak)
    end
    Session:request_stop(false, false, ARDOUR.TransportRequestSource.TRS_UI)
    ARDOUR.LuaAPI.usleep(200000)
    local rolled = (Session:transport_sample() - before) / Session:nominal_sample_rate()
    check(rolled >= seconds * 0.9, string.format("the transport rolled %.2f s", rolled))
    check(AudioEngine:running(), "the audio engine is still running")
    for channel, peak in ipairs(peaks) do
        -- a NaN fails both comparisons
        check(peak > -60 and peak <= 6, string.format("output %d peaks at %.1f dBFS", channel, peak))
    end
end

local function checkValue(procs, formats, parameter, when)
    for _, format in ipairs(formats) do
        local proc = procs[format]
        local ac = proc and control(proc, parameter)
        local value = ac and ac:get_value()
        check(value ~= nil and math.abs(value - parameter.value) < 1e-5,
            string.format("%s %s reads %s %s", format, parameter.name, tostring(value), when))
    end
end

-- The LV2's note value: an enumeration of its 19 steps. (Ardour labels them from the bundle's
-- scale points, read through lilv, which lv2info shows; its Lua API does not reach them.)
local function checkNoteValue(proc)
    local ac = control(proc, { name = "rateSync" })
    local desc = ac and ac:desc()
    check(desc ~= nil and desc.enumeration and desc.integer_step and desc.lower == 0 and desc.upper == 18,
        "LV2 rateSync is an enumeration of 0 to 18")
end

-- An untouched control in Touch mode keeps its value while the session plays.
local function checkTouchKeepsTheValue(track, procs)
    local ac = control(procs.LV2, { name = "crossoverFreq" })
    ac:set_automation_state(ARDOUR.AutoState.Touch)
    roll(track, 2)
    checkValue(procs, { "LV2" }, { name = "crossoverFreq", value = 0.37727 }, "after playing it untouched in Touch")
    ac:set_automation_state(ARDOUR.AutoState.Off)
end

-- A factory preset chosen from Ardour's preset menu moves the LV2's controls.
local function checkFactoryPreset(track, procs)
    local plugin = procs.LV2:to_insert():plugin(0)
    local record = plugin:preset_by_label("Fast Tremolo")
    check(record ~= nil and plugin:load_preset(record), "LV2 loads the factory preset Fast Tremolo")
    roll(track, 1)
    checkValue(procs, { "LV2" }, { name = "distance", value = 1.0 }, "after loading Fast Tremolo")
    checkValue(procs, { "LV2" }, { name = "stereoOn", value = 1 }, "after loading Fast Tremolo")
    -- back to the factory sound for the rest of the run
    check(plugin:load_preset(plugin:preset_by_label("Black Hole")), "LV2 loads the factory preset Black Hole")
    roll(track, 1)
end

local function create()
    local found = findPlugins()
    check(found.lv2 ~= nil, "the LV2 is discovered by its URI " .. lv2Uri)
    check(found.vst3 ~= nil, "the VST3 is discovered by its name " .. vst3Name)

    assert(create_session(dir, "whirlane", 48000), "the session could not be created")
    local track = Session:new_audio_track(2, 2, nil, 1, "Whirlane", -1, ARDOUR.TrackMode.Normal, true):front()
    for _, p in ipairs({ { lv2Uri, ARDOUR.PluginType.LV2 }, { vst3Name, ARDOUR.PluginType.VST3 } }) do
        local proc = ARDOUR.LuaAPI.new_plugin(Session, p[1], p[2], "")
        local format = ARDOUR.PluginType.name(p[2])
        check(not proc:isnil(), format .. " instantiates")
        if not proc:isnil() then
            check(track:add_processor_by_index(proc, -1, nil, true) == 0, format .. " is inserted on the stereo track")
            local pi = proc:to_insert()
            check(pi:input_streams():n_audio() == 2 and pi:output_streams():n_audio() == 2,
                format .. " runs stereo in, stereo out")
        end
    end

    -- the track plays what comes in, so the sine reaches the plug-ins
    track:monitoring_control():set_value(ARDOUR.MonitorChoice.MonitorInput, PBD.GroupControlDisposition.NoGroup)
    local procs = inserts(track)
    for _, parameter in ipairs(defaults) do
        checkValue(procs, parameter.lv2Only and { "LV2" } or { "LV2", "VST3" }, parameter, "after adding")
    end
    if procs.LV2 then
        checkNoteValue(procs.LV2)
    end
    roll(track, 1)
    if procs.LV2 then
        checkTouchKeepsTheValue(track, procs)
        checkFactoryPreset(track, procs)
    end
    set(procs, depth)
    checkValue(procs, { "LV2", "VST3" }, depth, "after setting it")
    roll(track, 3)
    checkValue(procs, { "LV2", "VST3" }, depth, "after playing")
    check(Session:save_state("", false, false, false, false, false) == 0, "the session saves")
    close_session()
end

local function reload()
    assert(load_session(dir, "whirlane"), "the session could not be loaded")
    local track = Session:route_by_name("Whirlane"):to_track()
    local procs = inserts(track)
    check(procs.LV2 ~= nil and procs.VST3 ~= nil, "both inserts are back on the track")
    checkValue(procs, { "LV2", "VST3" }, depth, "after reloading")
    roll(track, 3)
    checkValue(procs, { "LV2", "VST3" }, depth, "after playing the reloaded session")
    -- a change, so that the next save writes the state afresh rather than keeping the old one;
    -- an LV2 parameter reaches the plug-in with the audio, so some is played before saving
    set(procs, width)
    roll(track, 1)
    checkValue(procs, { "LV2", "VST3" }, width, "after setting it and playing")
    check(Session:save_state("reloaded", false, false, false, false, false) == 0, "the reloaded session saves")
    close_session()
end

startEngine()
if phase == "create" then create() elseif phase == "reload" then reload() else error("phase must be create or reload") end
print(failures == 0 and "ARDOUR CHECK PASSED" or string.format("ARDOUR CHECK FAILED (%d)", failures))
