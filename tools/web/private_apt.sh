# Sourced by sources.sh and deps.sh: the options that point apt at the private
# state in $apt_dir (the deb-src twins of this machine's Debian entries, its
# own lists and cache), so the system's apt configuration stays as it is.
# The caller sets apt_dir.
apt_opts=(
  -o "Dir::Etc::SourceList=$apt_dir/sources.list"
  -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
  -o "Dir::State::Lists=$apt_dir/lists"
  -o "Dir::Cache=$apt_dir"
  -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)"
)
