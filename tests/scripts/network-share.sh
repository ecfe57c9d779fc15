#!/usr/bin/env bash
# Runs tests on a real network file system: an sshd of its own on the
# loopback address (a free port, host and user keys made for this run) serves
# one scratch share, which is mounted twice through sshfs, each mount
# standing for one machine. The test program gets the two mounts and the
# served directory itself (the truth on the server, for the tests to check)
# in TOVANDEL_TEST_SHARES. Everything made here is removed at the end.
#   network-share.sh <test program> <gtest filter>
# TOVANDEL_TEST_SSHFS_OPTIONS adds mount options (to measure with the
# caches of sshfs and of the kernel switched off, say).
# A machine without FUSE, sshd or sshfs skips the tests (exit status 77).
set -u
program=$1
filter=$2

skip() {
  echo "SKIPPED: $*: the tests on a network file system did not run"
  exit 77
}
sshd=$(command -v sshd || echo /usr/sbin/sshd)
[ -x "$sshd" ] || skip "no sshd (package openssh-server)"
command -v sshfs >/dev/null || skip "no sshfs"
command -v ssh-keygen >/dev/null || skip "no ssh-keygen"
[ -c /dev/fuse ] && [ -r /dev/fuse ] && [ -w /dev/fuse ] || skip "no usable /dev/fuse"
unmount=$(command -v fusermount3 || command -v fusermount || true)

work=$(mktemp -d "${TMPDIR:-/tmp}/tovandel-share-XXXXXX")
server_pid=""
cleanup() {
  for m in "$work/one" "$work/two"; do
    if mountpoint -q "$m" 2>/dev/null; then
      [ -n "$unmount" ] && "$unmount" -u "$m" 2>/dev/null || umount "$m" 2>/dev/null || true
    fi
  done
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null
  [ -n "$server_pid" ] && wait "$server_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/share" "$work/one" "$work/two"
ssh-keygen -q -t ed25519 -N '' -f "$work/host_key" || skip "no host key could be made"
ssh-keygen -q -t ed25519 -N '' -f "$work/user_key" || skip "no user key could be made"
cp "$work/user_key.pub" "$work/authorized_keys"
chmod 600 "$work/authorized_keys"
user=$(id -un)
# sshd run as root wants its privilege separation directory.
if [ "$(id -u)" -eq 0 ] && [ ! -d /run/sshd ]; then mkdir -p /run/sshd && chmod 755 /run/sshd; fi

start_server() {
  cat >"$work/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $1
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
AllowUsers $user
PasswordAuthentication no
KbdInteractiveAuthentication no
PubkeyAuthentication yes
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
PidFile none
Subsystem sftp internal-sftp
EOF
  "$sshd" -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
  server_pid=$!
  for _ in $(seq 50); do
    grep -q "Server listening" "$work/sshd.log" 2>/dev/null && return 0
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$server_pid" 2>/dev/null
  wait "$server_pid" 2>/dev/null
  server_pid=""
  return 1
}
port=""
for _ in $(seq 20); do
  candidate=$((20000 + RANDOM % 40000))
  if start_server "$candidate"; then port=$candidate; break; fi
done
[ -n "$port" ] || { cat "$work/sshd.log"; skip "sshd would not start on the loopback address"; }

options=(-o "IdentityFile=$work/user_key" -o "Port=$port" -o StrictHostKeyChecking=no
         -o UserKnownHostsFile=/dev/null -o BatchMode=yes -o IdentitiesOnly=yes)
for m in one two; do
  sshfs "${options[@]}" ${TOVANDEL_TEST_SSHFS_OPTIONS:+-o "$TOVANDEL_TEST_SSHFS_OPTIONS"} "$user@127.0.0.1:$work/share" "$work/$m" 2>"$work/sshfs-$m.log" ||
    { cat "$work/sshfs-$m.log"; skip "sshfs could not mount the share"; }
done
echo "share served by sshd on 127.0.0.1:$port, mounted at $work/one and $work/two"
TOVANDEL_TEST_SHARES="$work/one:$work/two:$work/share" "$program" --gtest_filter="$filter"
status=$?
exit $status
