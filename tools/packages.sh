# The Debian packages that building and running the trainers need.
run_packages=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev libxcb1-dev libfontconfig-dev
    qt6-translations-l10n fonts-liberation2
)
# And what the test suite needs on top: GoogleTest, clang with its sanitizer
# and fuzzer runtimes, a private X server with tools to drive it like a person
# would, a real window manager (xfwm4 with its settings daemon) and
# screenshots to look at its frames, XTEST for the bench's clicks, the tools
# that check the desktop files, those that build the Debian package
# (build-essential and debhelper, which dpkg-buildpackage checks for), check
# it (lintian) and show its manual pages (man-db), and a screen reader with its speech server and the desktop's accessibility bus
# for the test by ear (locales for the Russian locale that test compiles for
# itself, libao's null sound device from the audio plugins).
test_packages=(
    "${run_packages[@]}"
    libgtest-dev
    clang libclang-rt-dev
    xvfb xauth xdotool x11-utils x11-xkb-utils dbus
    xfwm4 xfconf imagemagick
    libxcb-xtest0-dev
    desktop-file-utils appstream
    dpkg-dev build-essential debhelper lintian man-db
    orca speech-dispatcher speech-dispatcher-audio-plugins at-spi2-core locales procps
)
# The bench counts instructions under valgrind's callgrind. Its richer font
# set, fonts-noto-core and fonts-noto-color-emoji, bench/noto_font_set fetches
# itself and unpacks rather than installs, to leave the machine's fonts alone.
bench_packages=(
    "${test_packages[@]}"
    valgrind
)
# What the Windows build needs: the MinGW-w64 cross compilers, the host's Qt
# tools of the version that is cross-built from Debian's source package, the
# tools that unpack that package, NSIS for the installer, wixl and msitools
# (msibuild) for the MSI, and zip for the portable archive.
windows_build_packages=(
    cmake ninja-build patch dpkg-dev
    g++-mingw-w64-x86-64-posix
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
    nsis wixl msitools zip
)
# The Windows build's tests: GoogleTest's sources to cross-build, Wine on a
# private X server, and the tools that drive and photograph Wine's windows.
windows_test_packages=(
    "${windows_build_packages[@]}"
    googletest
    wine wine64 fonts-wine fonts-liberation2
    xvfb xauth xdotool x11-utils imagemagick unzip
)
# What the web build needs: Debian's emscripten, the host's Qt tools of the
# version that is built for WebAssembly from Debian's source package, the
# tools that unpack that package, fonts-liberation2 for the fonts the pages
# carry, and zip for the site's archive.
web_build_packages=(
    cmake ninja-build dpkg-dev
    emscripten nodejs
    qt6-base-dev qt6-base-dev-tools
    fonts-liberation2 zip
)
# The web build's tests: node for the suites and the npm client, Debian's
# chromium driven headless, and GoogleTest for the build of the tests' places
# tool (the suites build GoogleTest's sources with emscripten).
web_test_packages=(
    "${web_build_packages[@]}"
    googletest libgtest-dev
    chromium
)
# What makes a Debian 13 system in which tools/in-debian-13 runs the commands.
debian13_host_packages=(debootstrap)
