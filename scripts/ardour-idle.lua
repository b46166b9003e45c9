-- Run by scripts/ardour-idle.sh through ardour7-lua:
--   ardour7-lua ardour-idle.lua none|LV2|VST3 SESSION_DIR
-- A new session with one stereo track holding the plug-in in that format (or none), the
-- transport stopped and no window: prints the process's CPU time over 10 idle seconds and
-- how often its threads woke.

local format, dir = arg[1], arg[2]
local lv2Uri = "https://tavori.example/plugins/lumiker-whirlane"

local function readFile(path)
    local file = io.open(path)
    if not file then return "" end
    local text = file:read("*a")
    file:close()
    return text
end

-- user and system time of this process and the time since boot, in seconds, and the
-- context switches of all its threads (a thread that polls switches a thousand times a second)
local function clocks()
    local fields = {}
    for field in readFile("/proc/self/stat"):gmatch("%S+") do fields[#fields + 1] = field end
    local switches = 0
    local tasks = io.popen("ls /proc/" .. fields[1] .. "/task")
    for task in tasks:lines() do
        for count in readFile("/proc/" .. fields[1] .. "/task/" .. task .. "/status"):gmatch("ctxt_switches:%s*(%d+)") do
            switches = switches + tonumber(count)
        end
    end
    tasks:close()
    local uptime = tonumber(readFile("/proc/uptime"):match("^(%S+)"))
    return { cpu = (tonumber(fields[14]) + tonumber(fields[15])) / 100, wall = uptime, switches = switches }
end

local backend = AudioEngine:set_backend("None (Dummy)", "", "")
assert(backend and not backend:isnil(), "no dummy audio backend")
assert(AudioEngine:start(false) == 0, "the audio engine did not start")
assert(create_session(dir, "idle", 48000), "the session could not be created")
local track = Session:new_audio_track(2, 2, nil, 1, "Idle", -1, ARDOUR.TrackMode.Normal, true):front()

if format ~= "none" then
    local type = format == "LV2" and ARDOUR.PluginType.LV2 or ARDOUR.PluginType.VST3
    local proc = ARDOUR.LuaAPI.new_plugin(Session, format == "LV2" and lv2Uri or "Lumiker Whirlane", type, "")
    assert(not proc:isnil(), format .. " does not instantiate")
    assert(track:add_processor_by_index(proc, -1, nil, true) == 0, format .. " is not inserted")
end

ARDOUR.LuaAPI.usleep(2000000)
local before = clocks()
ARDOUR.LuaAPI.usleep(10000000)
local after = clocks()
local cpu, wall = after.cpu - before.cpu, after.wall - before.wall
print(string.format("IDLE %s: %.2f s CPU in %.1f s (%.2f %% of one core), %d context switches",
    format, cpu, wall, 100 * cpu / wall, after.switches - before.switches))
close_session()
