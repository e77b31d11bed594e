#!/bin/sh
# segment_items reads and writes UTF-8 itself: its output must be byte for byte what the cutting
# gives. Ill-formed input reads as ICU reads it, and a surrogate the cutting splits off is
# written as U+FFFD. Then the whole French word list (wfrench 1.2.7, when the system has that
# one) in every mode, against the digests of the cuts as they stood before the cutting was made
# faster.
tool=$1
list=$2
got=$(printf 'Qu\302\222il\r\nabc\377d\n\360\237\230\200x\n\355\240\200y\n\342\202' | "$tool" 3 | od -An -tx1 | tr -d ' \n')
want=5175277c697c6c0a617c627c637cefbfbd7c640aefbfbd7cefbfbd7c780aefbfbd7cefbfbd7cefbfbd7c790aefbfbd0a
[ "$got" = "$want" ] || { echo "edge lines: got $got"; exit 1; }

[ -r "$list" ] && [ "$(md5sum < "$list" | cut -d' ' -f1)" = a0959896eee8db2cfc145d7ba1bf7c0e ] || {
  echo "not the word list the digests were made from"
  exit 77
}
check() {
  digest=$("$tool" "$1" < "$list" | md5sum | cut -d' ' -f1)
  [ "$digest" = "$2" ] || { echo "mode $1: $digest"; exit 1; }
}
check 2 25e5d55f97e521623d90f7b7ff8373f8
check 5 25e5d55f97e521623d90f7b7ff8373f8
check 3 654ae8d965dd18fe33605daf8d7e8d02
check 6 654ae8d965dd18fe33605daf8d7e8d02
check units 570f9dd38014576661645d35ed1fa311
