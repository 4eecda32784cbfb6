#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The project's version and release day, defined once in CMake, are the ones
# debian/changelog names by hand (its newest entry), and the newest entries of
# whatsnew.txt and of the AppStream releases.
# Usage: one_version_test.sh <version> <release-date> <debian/changelog> <whatsnew.txt> <metainfo>
set -euo pipefail
version=$1 date=$2 changelog=$3 whatsnew=$4 metainfo=$5
fail() { echo "FAIL: $*" >&2; exit 1; }

read -r _ head _ < "$changelog"
[ "$head" = "($version)" ] || fail "debian/changelog's newest entry is $head, the project's version $version"
# The entry's trailer: " -- Name <mail>  Tue, 15 Dec 2026 12:00:00 +0000".
trailer=$(grep -m1 '^ -- ' "$changelog")
read -r _ d m y _ <<<"${trailer##*>  }"
day=$(date -d "$d $m $y" +%F 2>/dev/null) || fail "debian/changelog: no date in '$trailer'"
[ "$day" = "$date" ] || fail "debian/changelog's newest entry is of $day, the release of $date"

newest=$(grep -m1 '^Version ' "$whatsnew")
[ "$newest" = "Version $version" ] || fail "whatsnew.txt's newest entry is '$newest'"

release=$(grep -m1 -o '<release [^>]*>' "$metainfo")
[[ $release == *"version=\"$version\" date=\"$date\""* ]] || fail "the newest AppStream release is $release"
echo "one version: $version of $date"
