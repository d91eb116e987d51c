# What the scripts beside this file share. Sourcing it moves to the root of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The Debian packages that each kind of work needs.
declare -A packages=(
  [build]="g++ cmake ninja-build liblzma-dev libsodium-dev libutfcpp-dev libfast-float-dev nlohmann-json3-dev
           libcli11-dev openjdk-17-jdk-headless"
  [release]="libgtest-dev libgmock-dev"
  [sanitize]="clang-19 libc++-19-dev libc++abi-19-dev libclang-rt-19-dev llvm-19 googletest"
  [arm64]="g++-aarch64-linux-gnu qemu-user googletest liblzma-dev:arm64 libsodium-dev:arm64 libstdc++6:arm64"
  [fuzz]="clang-19 libclang-rt-19-dev llvm-19"
  [lint]="clang-19 clang-format-19 clang-tidy-19"
  [test]="xz-utils"
  [bench]="libbenchmark-dev"
)

as_root() {
  if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# install_packages KIND...: installs what is missing, and touches nothing otherwise.
install_packages() {
  local kind package missing=()
  for kind; do
    for package in ${packages[$kind]}; do
      [[ $(dpkg-query -Wf '<${db:Status-Status}>' "$package" 2>/dev/null) == *'<installed>'* ]] || missing+=("$package")
    done
  done
  ((${#missing[@]})) || return 0

  echo "Installing ${missing[*]}" >&2
  [[ ${missing[*]} != *:arm64* ]] || as_root dpkg --add-architecture arm64
  as_root apt-get update -qq >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2
}

# configure PRESET [OPTION...]
configure() {
  cmake --preset "$@" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]: progress goes to standard error, which leaves standard output to what is run afterwards.
build() {
  cmake --build "build/$1" -- "${@:2}" >&2
}
