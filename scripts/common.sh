# Shared by ./run and ./check, which source it from the project's root.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# install_packages run|check: installs what is missing of packages.txt.
install_packages() {
    local wanted missing=() package sudo=()
    if [[ $1 == run ]]; then wanted=$(sed '/^\[check\]/,$d' packages.txt); else wanted=$(<packages.txt); fi
    for package in $(grep -v '^[#[]' <<<"$wanted"); do
        [[ $(dpkg-query -Wf '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        fail "could not install the packages"
}

# build PRESET [TARGET...]: configures the preset if need be and builds it.
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
