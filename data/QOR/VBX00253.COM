 QORBASIC Help - DOS QBasic (Language 3)                               vbx00253 

 The QBasic interpreter that comes with DOS. Recorded as "`3".

 QBasic is formatted like QuickBasic: the same block statements, the same
 checks and the same documentation. QBasic keeps each SUB and FUNCTION
 apart in its editor and saves them after the main module, which is the
 order the formatter expects; comments between two procedures are moved
 into the next one, where the editor keeps them.

 QBasic programs seldom use '$INCLUDE:; without it the "$" option has no
 modules to list.
