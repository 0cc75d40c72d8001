# The Debian package: `cpack -G DEB` in a build tree (the release preset's,
# normally) makes huffview_<version>_<arch>.deb with everything the install
# rules lay out under /usr, the binaries stripped, the dependencies found by
# dpkg-shlibdeps.

# Files that dpkg installs are 0644 and directories 0755 whatever the umask of
# the build, as Debian's policy asks.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_PACKAGE_NAME huffview)
set(CPACK_PACKAGE_VENDOR "huffview maintainers")
set(CPACK_PACKAGE_CONTACT "huffview maintainers <maintainers@users.noreply.c-seed-e791ce79.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "shows how a Huffman code tree is built")
set(CPACK_PACKAGE_DESCRIPTION
    "Pick any file: the window program huffview counts how often each of the
256 byte values occurs in it and builds the Huffman code tree from those
counts, all at once or one merge per click, and shows the byte value, count
and code of any node. The command-line tool huffdump prints the same tree, a
code table with the encoded size and the entropy, or a picture of the tree.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's labels are Japanese: without a CJK font they show as empty
# boxes. The form's font falls back to IPA Gothic, then to Noto CJK. Qt's
# translations put the file dialog and the message boxes into Japanese too.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-ipafont-gothic | fonts-noto-cjk, qt6-translations-l10n")

# What Debian's policy asks of every package besides the program: the
# copyright notice and the change log, under /usr/share/doc/<package>.
find_program(GZIP gzip REQUIRED)
set(HUFF_DEB_DOC_DIR ${CMAKE_BINARY_DIR}/debian-doc)
add_custom_command(
  OUTPUT ${HUFF_DEB_DOC_DIR}/changelog.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HUFF_DEB_DOC_DIR}
  COMMAND ${GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/cmake/debian/changelog > ${HUFF_DEB_DOC_DIR}/changelog.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/debian/changelog
  COMMENT "Compressing the Debian change log"
  VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${HUFF_DEB_DOC_DIR}/changelog.gz)
install(FILES ${PROJECT_SOURCE_DIR}/cmake/debian/copyright ${HUFF_DEB_DOC_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
