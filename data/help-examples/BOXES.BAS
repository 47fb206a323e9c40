'*- Payroll: weekly run ---*
'*- reads WEEK.DAT
'*- writes PAY.RPT
PRINT "Payroll"
