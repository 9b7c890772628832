# What every package says of the game, written once: the desktop entry,
# the AppStream metainfo, the Windows resources and CPack take it
# (CMakeLists.txt here), and the message template takes the summary and the
# description's paragraphs from the desktop entry and metainfo they fill
# in (cmake/catalogs.cmake), so translators see them as a player does. The
# AppStream id is the project's contact domain reversed (README.md).
set(tq_app_id org.example.tallyquibble)
set(tq_name Tallyquibble)
set(tq_summary "Make the last number even or odd with the ten digits")
set(tq_kind "console game of even against odd with the ten digits")
set(tq_authors "The Tallyquibble authors")
set(tq_description [[
Tallyquibble is a game for one or two players at a text console. Two
sides, even and odd, spend the ten digits 0 to 9 one by one with the
operators + - * / on a running number; when all ten are used, the parity
of the final number decides the winner. A whole number counts by itself,
any other number by its tenths digit.

Play against a friend at the same keyboard, or against the computer, The
Monkey, at three levels: the Blindfolded Monkey plays at random, the
Monkey with an Eye Patch looks a little ahead, and the Barrel of Monkeys
searches harder.

The game also plays from a pipe or a file, one byte per key, so a game
can be scripted.]])
