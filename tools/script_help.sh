# Sourced by the scripts that people run by hand, before they look at their arguments:
#   . "$(dirname "$0")/../script_help.sh" && answer_help MIN_ARGUMENTS "$@"
# With -h or --help first, prints the script's opening comment (what it does, its usage) and ends
# with status 0; with fewer than MIN_ARGUMENTS arguments, prints its usage lines on standard
# error and ends with status 2, as a command-line tool does.

# The comment block under the #! line, without its "# ".
script_header() {
  awk 'NR > 1 && !/^#/ { exit } NR > 1 { sub(/^# ?/, ""); print }' "$0"
}

answer_help() {
  least=$1
  shift
  case ${1:-} in
    -h | --help) script_header; exit 0 ;;
  esac
  [ $# -ge "$least" ] && return 0
  script_header | awk '/^Usage:/ { shown = 1 } shown && /^$/ { exit } shown' >&2
  echo "(--help says more)" >&2
  exit 2
}
