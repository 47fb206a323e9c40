DECLARE SUB DrawWindow (top AS INTEGER, left AS INTEGER, height AS INTEGER, wide AS INTEGER, title AS STRING)
CALL DrawWindow(2, 5, 10, 40, "Customer Records")
