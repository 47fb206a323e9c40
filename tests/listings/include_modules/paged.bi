DIM SHARED Totals(10)

'* QORBASIC Page Break ~
'(Automatic) PAGE 2 {main PAGED.BI}~
  Totals(0) = 1
'#
  Totals(1) = 2
