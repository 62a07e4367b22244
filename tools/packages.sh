# The Debian packages that building and running the trainers need.
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libxcb1-dev
    qt6-translations-l10n fonts-liberation2
)
# And what the test suite needs on top: GoogleTest, a private X server with
# tools to drive it like a person would, the sanitizer and leak tools, and
# the tools that check the desktop files and build the Debian package.
test_packages=(
    "${run_packages[@]}"
    libgtest-dev
    xvfb xauth xdotool x11-utils x11-xkb-utils dbus
    libxcb-xtest0-dev
    valgrind
    desktop-file-utils appstream dpkg-dev file
)
