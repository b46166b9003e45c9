-- Run by scripts/ardour-check.sh through ardour7-lua, twice:
--   ardour7-lua ardour-check.lua create SESSION_DIR   new session, both formats on one stereo track,
--                                                     depth changed, a few seconds of sound, saved
--   ardour7-lua ardour-check.lua reload SESSION_DIR   the saved session again: the change is back,
--                                                     sound runs, width changed, saved as snapshot
--                                                     "reloaded"
-- ardour7-lua exits 0 even when a script fails, so the last line says how it went.

local phase, dir = arg[1], arg[2]
local lv2Uri = "https://tavori.example/plugins/lumiker-whirlane"
local vst3Name = "Lumiker Whirlane"
-- The VST3 names its parameters, the LV2 gives each a property URI.
local depth = { vst3 = "depth", lv2 = lv2Uri .. ":LWhl_000300", value = 0.25 }
local width = { vst3 = "width", lv2 = lv2Uri .. ":LWhl_001000", value = 0.75 }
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
        local name = ac:name()
        if name == parameter.vst3 or name == "property-" .. parameter.lv2 then return ac end
    end
    return nil
end

local function set(procs, parameter)
    for _, proc in pairs(procs) do
        local ac = control(proc, parameter)
        if ac then
            print(string.format("%s %s before: %s", ARDOUR.PluginType.name(proc:to_insert():type()),
                parameter.vst3, tostring(ac:get_value())))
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
        check(value ~= nil and math.abs(value - parameter.value) < 1e-6,
            string.format("%s %s reads %s %s", format, parameter.vst3, tostring(value), when))
    end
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
    roll(track, 1)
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
    -- Ardour's control for an LV2 parameter (a patch property) is not filled from the
    -- plug-in's restored state: it reads 0 until set again. The plug-in's own state, which
    -- ardour-check.sh compares between the saves, is what holds depth.
    local lv2 = procs.LV2 and control(procs.LV2, depth)
    print("note: Ardour shows the reloaded LV2 depth as " .. tostring(lv2 and lv2:get_value()))
    checkValue(procs, { "VST3" }, depth, "after reloading")
    roll(track, 3)
    checkValue(procs, { "VST3" }, depth, "after playing the reloaded session")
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
