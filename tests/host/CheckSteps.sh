# Sourced by the shell checks: check NAME COMMAND... runs one step, counts it as passed or
# failed, and names it on stderr when it fails; summary LABEL prints the counts and returns
# non-zero if any step failed.
passed=0
failed=0
check() {
    local name="$1"
    shift
    if "$@"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAILED: $name" >&2
    fi
}
summary() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
