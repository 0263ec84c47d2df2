# The hardening a distribution builds its packages with (Debian's dpkg-buildflags
# with hardening=+all): fortified C library calls, stack protector, a
# position-independent executable, and relocations read-only after start-up
# (full RELRO with immediate binding). Release builds only: the sanitizer tree
# (RelWithDebInfo) must keep its own instrumentation, and _FORTIFY_SOURCE needs
# the optimiser.
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(OSTREL_RELEASE $<CONFIG:Release>)
add_compile_options(
  $<${OSTREL_RELEASE}:-U_FORTIFY_SOURCE>
  $<${OSTREL_RELEASE}:-D_FORTIFY_SOURCE=2>
  $<${OSTREL_RELEASE}:-fstack-protector-strong>
  $<${OSTREL_RELEASE}:-fstack-clash-protection>
  $<${OSTREL_RELEASE}:-Wformat>
  $<${OSTREL_RELEASE}:-Werror=format-security>)
add_link_options(
  $<${OSTREL_RELEASE}:LINKER:-z,relro>
  $<${OSTREL_RELEASE}:LINKER:-z,now>)
