# Sourced by every script that installs packages (setup.sh, windows.sh): apt_get runs
# apt-get and waits while another apt or dpkg holds one of its locks (a second build, an
# unattended upgrade) instead of failing. "apt-get update" takes the lists lock without any
# timeout of its own, so a lock failure is retried here, for up to 20 minutes.
apt_get() {
  local sudo="" fout rc tot=$(( $(date +%s) + 1200 ))
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  fout=$(mktemp)
  while :; do
    rc=0
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=120 "$@" 2>"$fout" || rc=$?
    if [ "$rc" -ne 0 ] && grep -qE "Could not get lock|Unable to acquire the dpkg|Unable to lock" "$fout" \
       && [ "$(date +%s)" -lt "$tot" ]; then
      echo "apt-get: another apt holds its lock; waiting" >&2
      sleep 10
      continue
    fi
    cat "$fout" >&2
    rm -f "$fout"
    return "$rc"
  done
}
