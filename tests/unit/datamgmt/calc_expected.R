# The Bessel values of calc_test.cpp's formula table.
print(c(J1 = besselJ(2.5, 1), Y0 = besselY(2.5, 0), J3 = besselJ(7, 3), Y2 = besselY(0.5, 2)), digits = 15)
