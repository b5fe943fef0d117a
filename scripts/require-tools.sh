# shellcheck shell=bash
# The one rule for a test's tools: scripts/install-deps.sh installs every tool a test uses, so a
# missing one fails the test, naming it; no test is skipped for want of a tool. Source it.

# Fails, naming the first of the tools given that is not installed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "FAILED: $tool is not installed; scripts/install-deps.sh installs it" >&2
            exit 1
        fi
    done
}
