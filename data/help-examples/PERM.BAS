PRINT "Part one"
'#
PRINT "Part two"
