#!/usr/bin/env python3
"""Builds alcohol75.exe with the i686 MinGW-w64 toolchain and inspects it with the toolchain's
objdump: a 32-bit GUI program that imports only Windows' own DLLs and its C runtime, and whose
resources hold the icon group DEFAULT_ICON and the common-controls manifest.

Exits with 77 (the test's skip code) when the cross compiler is not installed."""

import argparse
import re
import shutil
import struct
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

SKIP = 77
PREFIX = "i686-w64-mingw32-"
ALLOWED_DLLS = {"USER32.DLL", "GDI32.DLL", "KERNEL32.DLL", "MSVCRT.DLL"}
RT_ICON, RT_GROUP_ICON, RT_MANIFEST = 3, 14, 24
ICON_SIDE, ICON_BITS = 221, 32


class CheckFailed(Exception):
    pass


def expect(condition, message):
    if not condition:
        raise CheckFailed(message)


def run(command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.stdout.write(result.stdout + result.stderr)
        raise CheckFailed("command failed: " + " ".join(command))
    return result.stdout


def build_program(cmake, source, build, toolchain):
    run([cmake, "-S", source, "-B", build, "--toolchain", toolchain,
         "-DCMAKE_BUILD_TYPE=Release"])
    run([cmake, "--build", build, "--target", "alcohol75", "-j2"])
    return build + "/frontend/alcohol75.exe"


def check_headers(objdump, program):
    file_header = run([objdump, "-f", program])
    expect("file format pei-i386" in file_header, "not a PE image for i386:\n" + file_header)
    expect(re.search(r"^architecture: i386,", file_header, re.M), "architecture is not i386")
    private_headers = run([objdump, "-p", program])
    expect(re.search(r"^Magic\s+010b\s+\(PE32\)", private_headers, re.M), "not PE32")
    expect(re.search(r"^Subsystem\s+00000002\s+\(Windows GUI\)", private_headers, re.M),
           "subsystem is not Windows GUI (2)")
    dlls = set(name.upper() for name in re.findall(r"DLL Name: (\S+)", private_headers))
    expect("USER32.DLL" in dlls, "no imports found")
    expect(dlls <= ALLOWED_DLLS, "imports DLLs beyond Windows' own: " + ", ".join(
        sorted(dlls - ALLOWED_DLLS)))
    print("PE32 i386, Windows GUI subsystem, imports " + ", ".join(sorted(dlls)))
    return int(re.search(r"^ImageBase\s+([0-9a-fA-F]+)", private_headers, re.M).group(1), 16)


def check_no_debug_information(objdump, program):
    """The Release file is what users download: no DWARF sections, no symbol table."""
    sections = re.findall(r"^\s*\d+\s+(\S+)", run([objdump, "-h", program]), re.M)
    debug = [name for name in sections if name.startswith(".debug")]
    expect(not debug, "debug sections in the Release program: " + ", ".join(debug))
    symbols = run([objdump, "-t", program])
    expect(not re.search(r"^\[\s*\d+\]", symbols, re.M), "a symbol table in the Release program")
    with open(program, "rb") as file:
        size = len(file.read())
    print("no debug sections, no symbols: %d bytes" % size)


def resource_section(objdump, program):
    """The bytes of .rsrc and the relative virtual address they start at."""
    dump = run([objdump, "-s", "-j", ".rsrc", program])
    rows = re.findall(r"^ ([0-9a-f]+) ((?:[0-9a-f]{2,8} ?){1,4})", dump, re.M)
    expect(rows, "no .rsrc section")
    data = b"".join(bytes.fromhex(words.replace(" ", "")) for _, words in rows)
    return data, int(rows[0][0], 16)


class Resources:
    """The resource tree of a PE image: type, then name or id, then language."""

    def __init__(self, section, section_address, image_base):
        self.section = section
        self.start = section_address - image_base

    def entries(self, offset):
        named, numbered = struct.unpack_from("<HH", self.section, offset + 12)
        for index in range(named + numbered):
            key, target = struct.unpack_from("<II", self.section, offset + 16 + 8 * index)
            yield self.key(key), target

    def key(self, key):
        if not key & 0x80000000:
            return key
        offset = key & 0x7FFFFFFF
        (length,) = struct.unpack_from("<H", self.section, offset)
        return self.section[offset + 2: offset + 2 + 2 * length].decode("utf-16-le")

    def subdirectory(self, target):
        expect(target & 0x80000000, "a resource directory entry points at data too early")
        return target & 0x7FFFFFFF

    def names(self, resource_type):
        for key, target in self.entries(0):
            if key == resource_type:
                return dict(self.entries(self.subdirectory(target)))
        return {}

    def data(self, name_target):
        """The data of the one language of a named resource."""
        languages = list(self.entries(self.subdirectory(name_target)))
        expect(len(languages) == 1, "a resource has %d languages" % len(languages))
        leaf = languages[0][1]
        expect(not leaf & 0x80000000, "a language entry is not a data entry")
        address, size = struct.unpack_from("<II", self.section, leaf)
        begin = address - self.start
        return self.section[begin: begin + size]


def check_icon(resources):
    groups = resources.names(RT_GROUP_ICON)
    expect(list(groups) == ["DEFAULT_ICON"], "icon groups are %r" % list(groups))
    group = resources.data(groups["DEFAULT_ICON"])
    reserved, kind, count = struct.unpack_from("<HHH", group, 0)
    expect((reserved, kind, count) == (0, 1, 1), "DEFAULT_ICON holds %d images" % count)
    width, height, _, _, planes, bits, size, icon_id = struct.unpack_from("<BBBBHHIH", group, 6)
    expect((width, height, bits) == (ICON_SIDE, ICON_SIDE, ICON_BITS),
           "DEFAULT_ICON lists a %dx%d image of %d bits" % (width, height, bits))
    images = resources.names(RT_ICON)
    expect(icon_id in images, "the icon image %d is missing" % icon_id)
    image = resources.data(images[icon_id])
    expect(len(image) == size, "the icon image has %d bytes, its group says %d" % (len(image), size))
    header_size, dib_width, dib_height, _, dib_bits = struct.unpack_from("<IiiHH", image, 0)
    expect((header_size, dib_width, dib_height, dib_bits) == (40, ICON_SIDE, 2 * ICON_SIDE, 32),
           "the icon image is not a 221x221 32-bit bitmap")
    print("icon group DEFAULT_ICON: one %dx%d image of %d bits (%d bytes)"
          % (width, height, bits, size))


def check_manifest(resources):
    manifests = resources.names(RT_MANIFEST)
    expect(list(manifests) == [1], "manifest resources are %r" % list(manifests))
    root = ElementTree.fromstring(resources.data(manifests[1]))
    versions = [identity.get("version") for identity in root.iter()
                if identity.tag.endswith("assemblyIdentity")
                and identity.get("name") == "Microsoft.Windows.Common-Controls"]
    expect(versions == ["6.0.0.0"], "common controls versions requested: %r" % versions)
    dpi = [element.tag for element in root.iter() if "dpiaware" in element.tag.lower()]
    expect(not dpi, "the manifest declares DPI awareness: %r" % dpi)
    print("manifest 1: common controls 6.0.0.0, no DPI awareness")


def main():
    parser = argparse.ArgumentParser()
    for option in ("--cmake", "--source", "--build", "--toolchain"):
        parser.add_argument(option, required=True)
    arguments = parser.parse_args()
    compiler = shutil.which(PREFIX + "g++-win32") or shutil.which(PREFIX + "g++")
    if compiler is None:
        print("SKIPPED: the i686 MinGW-w64 cross compiler (%sg++) is not installed; "
              "tools/install-deps.sh installs it." % PREFIX)
        return SKIP
    objdump = shutil.which(PREFIX + "objdump")
    try:
        expect(objdump is not None, PREFIX + "objdump is missing")
        program = build_program(arguments.cmake, arguments.source, arguments.build,
                                arguments.toolchain)
        image_base = check_headers(objdump, program)
        check_no_debug_information(objdump, program)
        section, address = resource_section(objdump, program)
        resources = Resources(section, address, image_base)
        check_icon(resources)
        check_manifest(resources)
    except CheckFailed as failure:
        print("FAILED: %s" % failure)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
