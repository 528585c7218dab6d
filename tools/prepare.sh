# Shared by ./play and ./test: installs what is missing, then configures and builds a preset.

install_packages() {
    local package missing=()
    for package in $(sed 's/#.*//' tools/packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: install the equivalents of tools/packages.txt yourself." >&2
        return 0
    fi
    echo "== Installing ${missing[*]}"
    local root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Installing needs root: run this as root once, or install sudo." >&2
            exit 1
        fi
        root=(sudo)
    fi
    "${root[@]}" apt-get update
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build_preset PRESET [TARGET...]
build_preset() {
    local preset=$1
    shift
    echo "== Building ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" --target "${@:-all}"
    [[ -e compile_commands.json ]] || ln -sf "build/$preset/compile_commands.json" .
}
