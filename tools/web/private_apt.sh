# Sourced by sources.sh, library_cache.sh and tools/sound/fetch_voice.sh: the
# options that point apt at a private state in $apt_dir (its own sources,
# lists and cache), so the system's apt configuration stays as it is. The
# caller sets apt_dir and writes there the sources it wants.
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)"
)
