#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/seed-*.

Seeds are small, typical inputs the fuzzers start from; the inputs that once
crashed a target are kept beside them as crash-* files and are never written
here. Run again after changing a target's input layout.
"""
import pathlib
import struct

ROOT = pathlib.Path(__file__).resolve().parent.parent
CORPUS = ROOT / "fuzz" / "corpus"
FIXTURES = ROOT / "tests" / "fixtures"


def number(kind, bits):
    return struct.pack("<BQ", kind, bits)


def double_bits(value):
    return struct.unpack("<Q", struct.pack("<d", value))[0]


def local_time(year, month, weekday, day, hour, minute, second, ms=0):
    return struct.pack("<8H", year, month, weekday, day, hour, minute, second, ms)


def seeds():
    out = {}
    skin = [p.read_bytes() for p in sorted((ROOT / "skin").glob("*/*.ini"))]
    skin += [p.read_bytes() for p in sorted((FIXTURES / "skin_document").glob("*.ini"))]
    out["skin_document"] = skin
    out["skin_name_peek"] = skin[:6] + [
        b"[Information]\r\nSkinName = \x93\xfa\x96\x7b \r\n",
        b"[Config]\nSkinName=no\n[ information ]\n[]\nSkinName=x\n",
        b"\xef\xbb\xbf[INFORMATION]\nSkinName\n" + b"a" * 600 + b"\nSkinName=" + b"b" * 200 + b"\n",
    ]
    # The files of the fuzzed skin's folder (skin_build_fuzz.cpp), named the
    # ways skins name them.
    out["skin_build"] = skin[:6] + [
        b"[Information]\nSkinName=Fuzzed\nIcon=icon.ico\n[Config]\nCycle=500\n"
        b"[Background]\nBitmap=back.png\nMaskBitmap=mask.png\n",
        b"[Background]\nImage=IMAGES\\digits.bmp\nTransColor=255,0,255\n"
        b"[Label1]\nFunction=CpuUsage\nFormat={#}%\nXpos=1\nYpos=2\n",
        b"[Background]\nBitmap=../Other/back.png\n[Picture]\nBitmap=garbage.png\n"
        b"[Button]\nFunction=Exit\nBitmap=empty.png\n[Graph]\nBitmap=wide.png\n",
        b"[Background]\nBitmap=../../etc/passwd\n[Information]\nIcon=/skins/Fuzzed/icon.ico\n",
    ]
    # Store values after the skin.ini, in the order FillStore takes them.
    values = (struct.pack("<H", 4) + struct.pack("<5i", 42, 30, 60, 90, 100)
              + struct.pack("<8d", 37.5, 2e9, 8e9, 75.0, 1e10, 50.0, 12345.0, 5000.0)
              + struct.pack("<iI2H", 80, 3600, 13, 7))
    for up, down in ((1000.0, 2000.0), (float("nan"), float("inf"))):
        values += struct.pack("<4d2I", up, down, 5120.0, 10240.0, 1000000000, 0x0101A8C0)
    values += struct.pack("<3d", 1e10, 5e10, 80.0) + b"alice\x00host\x00"
    labels = (b"[Label1]\nFunction=MemoryUsed\nFormat={#.##}\nUnit=Auto\nFontName=DejaVu Sans\n"
              b"[Label2]\nFunction=NetworkUp\nInterface=1\nStyle=Bitmap\nFontBitmap=Images/digits.bmp\n"
              b"UnitBitmap=one.png\nKbpsBitmap=wide.png\nTransColor=255,0,255\nAlignment=Right\n"
              b"[Label3]\nFunction=Date\nFormat={yyyy} {wj} {ampmj}\nWidth=20\n"
              b"[Label4]\nFunction=DiskFree\nDisk=1\nUnit=Gbyte\n[Label5]\nFunction=UserName\n")
    golden = (FIXTURES / "golden_skin" / "skin" / "Golden" / "skin.ini").read_bytes()
    out["skin_build"] += [labels + b"\x00" + values, skin[0] + b"\x00" + values,
                          golden + b"\x00" + values]

    out["settings"] = [
        b"[Generic]\nWinPosX=120\nWinPosY=-40\nSkin=Default/skin.ini\nLayer=30\n"
        b"WinView=5\nWinLock=1\nWinMin=0\n[Network]\nInterface1=1,00:11:22:33:44:55,1700000000\n"
        b"[Disk]\nDriveC=1\nDriveD=0\n[HotKey]\nEnable=1\nFunction1=1,Ctrl + Shift + /\n"
        b"Function3=0,Alt + F5\n",
        b"\xef\xbb\xbf[generic]\r\nskin = Compact\r\n; comment\r\n[HOTKEY]\r\nFunction2=1,Win + Space\r\n",
        b"[Generic]\nSkin\n=\n[]\n[Network\nInterface20=0,,\n",
        b"Section\x00Key\x00 value with blanks \x00",
    ]

    # A file as the program writes it, with every key, and the same file grown
    # toward the read bound by sections another version or the user added.
    full = [b"[Generic]", b"WinPosX=-1280", b"WinPosY=16", b"Skin=Set/Blue/skin.ini", b"WinView=18",
            b"WinLock=1", b"Layer=25", b"WinMin=0", b"[Network]"]
    full += [b"Interface%d=%d,00:11:22:33:44:%02x,1700000000" % (n, n % 2, n) for n in range(1, 21)]
    full += [b"[Disk]"] + [b"Drive%c=%d" % (c, c % 2) for c in range(ord("A"), ord("Z") + 1)]
    full += [b"[HotKey]", b"Enable=1", b"Function1=1,Ctrl + Shift + /", b"Function2=1,Ctrl + Shift + _",
             b"Function3=1,Ctrl + Shift + F5", b"Function4=0,Alt + Win + \xe2\x86\x90"]
    written = b"\n".join(full) + b"\n"
    grown = written + b"".join(b"[Plugin%d]\nColour=%d\n; note\n" % (n, n) for n in range(9000))
    out["settings"].extend([written, written.replace(b"\n", b"\r\n"), grown])

    # A dump's sequence number, then an address message and the end of the dump.
    def netlink(kind, sequence, body):
        return struct.pack("<IHHII", 16 + len(body), kind, 2, sequence, 0) + body
    address = struct.pack("<BBBBI", 2, 24, 0, 0, 3) + struct.pack("<HH4s", 8, 2, bytes([192, 168, 1, 7]))
    out["netlink_addresses"] = [
        struct.pack("<I", 7) + netlink(20, 7, address) + netlink(20, 8, address) + netlink(3, 7, b"\0" * 4),
        struct.pack("<I", 1) + netlink(2, 1, struct.pack("<i", -1) + b"\0" * 16),
    ]
    out["sysfs_net"] = [b"aa:bb:cc:dd:ee:ff\x001000\x000x1003\x00up\x001",
                        b"00:00:00:00:00:00\x00-1\x000x9\x00unknown\x00772",
                        b"a:b\x0099999999999\x000xffffffffffffffff\x00dormant\x00x"]
    out["fixed_values"] = [(FIXTURES / name).read_bytes()
                           for name in ("golden_skin/values.ini",)]
    out["fixed_values"] += [b"CpuUsage=42\nTickCounter=8\nACLineStatus=1\nBatteryFlag=8\n",
                            b"Interface:1:Name=eth0\nDrive:1=C\nDate=2024-02-29 23:59:58\n"]
    out["description_text"] = [
        b"A skin for the desk.\r\nSecond line\r\n",
        b"\x93\xfa\x96\x7b\x8c\xea\r\n\x83\x58\x83\x4c\x83\x93\r\n",
        b"\xef\xbb\xbfUTF-8 with a mark\nlone\rreturn\x00after nul",
    ]
    out["skin_catalogue"] = [
        b"Default/skin.ini\x00[Information]\nSkinName=Default\n\x00Mine/skin.ini\x00"
        b"[Information]\nSkinName=Mine\n\x00Set/Blue/skin.ini\x00[Information]\nSkinName=Blue\n"
        b"\x00Set/Blue/night.ini\x00\x00Default/skin.ini\x00shadowed\n",
        b"a.ini\x00\x00b/c/d/e.ini\x00\x00Old.ini/skin.ini\x00[Information]\nSkinName=\x93\xfa\n",
    ]
    out["skin_change_target"] = [
        b"Default/skin.ini\x00Blue\x00Default/Blue/skin.ini\x00Blue/skin.ini",
        b"Set\\Blue\\skin.ini\x00..\\Red\\other.ini\x00Set/Red/other.ini",
        b"Blue/skin.ini\x00" + b"x" * 300 + b".ini\x00",
    ]

    out["hotkey_text"] = [b"Ctrl + Shift + /", b"Alt + F12", b"Win + Ctrl + Shift + Alt + Delete",
                          b"Space", b"Ctrl + \xe2\x86\x90", b"Shift+A", b"F1 F10"]

    out["format_number"] = [
        number(0, 1234567) + b"{#.##}",
        number(1, double_bits(99.5)) + b"CPU {000.0}%",
        number(1, double_bits(-3.25)) + b"{+#.#} / {#}",
        number(1, double_bits(1e300)) + b"{#.##########}",
        number(1, 0x7FF8000000000001) + b"{#}{",
        number(0, 42000) + b"{00000000000000000000000000000000.#}",
    ]
    out["format_auto_unit"] = [
        b"\x02" + struct.pack("<Q", double_bits(1536.0)) + b"{} ",
        b"\x03" + struct.pack("<Q", double_bits(12.5e6)) + b"Up {}bps",
        b"\x00" + struct.pack("<Q", 0xFFFFFFFFFFFF0000) + b"{}{}",
        b"\x02" + struct.pack("<Q", double_bits(-1.0)) + b"{",
    ]
    out["format_text"] = [b"User: {@}\x00alice", b"{@}{@}\x00\xe6\x97\xa5\xe6\x9c\xac",
                          b"{@\x00x", b"no token\x00name"]
    out["format_date"] = [
        local_time(2024, 2, 4, 29, 23, 59, 58) + b"{yyyy}/{mm}/{dd} {hh24}:{nn}:{ss} {we}",
        local_time(1989, 1, 0, 8, 0, 0, 0) + b"{yyj}\xe5\xb9\xb4 {wj} {ampmj}",
        local_time(0, 0, 9, 0, 250, 0, 0) + b"{h}:{nn} {AMPM} {mme} {wwe}",
        local_time(65535, 13, 7, 32, 24, 60, 61, 1000) + b"{yy}{m}{d}{h12}{hh12}{s}{{}",
    ]

    out["proc_stat"] = [b"\x64" + (FIXTURES / n / "proc" / "stat").read_bytes()
                        for n in ("cpu-2", "cpu-16")]
    out["proc_stat"].append(b"\x64cpu 1 2 3\ncpu0 1 2 3 4\ncpu 18446744073709551615 0 0 1\n")

    meminfo = (FIXTURES / "this-machine" / "proc" / "meminfo").read_bytes()
    statm = (FIXTURES / "this-machine" / "proc" / "self" / "statm").read_bytes()
    page = struct.pack("<I", 4096)
    out["meminfo"] = [page + meminfo + b"\x00" + statm,
                      page + b"MemTotal: 8 kB\nMemAvailable: 16 kB\nSwapTotal: x kB\n\x0018446744073709551615 1\n",
                      struct.pack("<I", 0xFFFFFFFF) + b"MemTotal: 1 kB\n\x004294967296 0 0\n"]

    out["diskstats"] = [
        b"../devices/pci0000:00/0000:00:1d.0/nvme/nvme0/nvme0n1\x00"
        + (FIXTURES / "disks" / "proc" / "diskstats").read_bytes(),
        b"../devices/virtual/block/loop0\x00   7       0 loop0 1 2 3 4 5 6 7 8 9 10\n",
    ]

    out["mountinfo"] = [
        b"STICK\\x20ONE\x00" + (FIXTURES / "mounts" / "proc" / "self" / "mountinfo").read_bytes(),
        b"\\x\\xZZ\\x4\x0036 35 98:0 /mnt1 /mnt\\040two\\134x rw - ext3 /dev/root rw\n",
    ]

    supplies = []
    for folder in sorted((FIXTURES / "power").glob("*/sys/class/power_supply")):
        names = [b"type", b"status", b"scope", b"online", b"present", b"capacity",
                 b"energy_now", b"energy_full", b"power_now", b"charge_now", b"charge_full",
                 b"current_now"]
        seed = b""
        for supply in sorted(folder.iterdir()):
            first = True
            for attribute in sorted(supply.iterdir()):
                index = names.index(attribute.name.encode())
                head = index | (0x80 if first else 0)
                seed += bytes([head]) + attribute.read_bytes() + b"\x00"
                first = False
        supplies.append(seed)
    out["power_supply"] = supplies
    return out


def main():
    for target, inputs in seeds().items():
        folder = CORPUS / target
        folder.mkdir(parents=True, exist_ok=True)
        for old in folder.glob("seed-*"):
            old.unlink()
        for i, data in enumerate(inputs):
            (folder / f"seed-{i:02d}").write_bytes(data)


if __name__ == "__main__":
    main()
