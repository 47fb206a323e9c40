FUNCTION Gcd% (a%, b%)
IF b% = 0 THEN
Gcd% = a%
ELSE
Gcd% = Gcd%(b%, a% MOD b%)
END IF
END FUNCTION
