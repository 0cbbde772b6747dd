# The studentized range approximations of the multiple range tests (Q for
# Tukey and SNK, D for Duncan), their formulas written out independently of
# the program, evaluated at the points of studentized_range_test.cpp, with
# R's qtukey beside Q for the plausibility band. Run:
#   Rscript tests/unit/stats/studentized_range.R
Q <- function(alpha, v, p) {
  z <- if (alpha == 0.05) ((((1.59/v + 2.556)/v + 2.823)/v + 2.372)/v + 1.96) else ((((12.061/v + 12.149)/v + 8.837)/v + 4.917)/v + 2.576)
  K <- 0.8296 - 0.2106*z - (0.1173 - 0.6144*z - 0.0092*p)/v
  z * (1.4142 + K*log(p - 1))
}
D <- function(alpha, v, p) {
  a <- 1/v; i <- if (alpha == 0.10) 1 else if (alpha == 0.05) 2 else 3
  if (p == 2 && v >= 3) return(c(a*(2.8317*a + 2.048) + 2.3283, a*(6.3404*a + 3.0359) + 2.7784, a*(a*(33.263*a + 8.8962) + 7.1927) + 3.6405)[i])
  if ((p == 3 && v >= 3) || (v == 3 && p > 3)) return(c(a*(1.7947*a + 1.9996) + 2.463, a*(4.6911*a + 3.208) + 2.9217, a*(a*(25.466*a + 9.5681) + 7.5559) + 3.7941)[i])
  if (v == 2) return(c(4.13, 6.085, 14.04)[i])
  if (v < 2) return(c(8.929, 17.97, 90.03)[i])
  e <- min(p, c(v, v + 2, 2*v)[i])
  A <- rbind(c(1.105, 6.995, -50.648, 11.169, -10.3545, 2.1921, -2.714, 49.617, -11.2972, 2.8913),
             c(876.07, -2643.38, -286.63, 60.41, -41.493, 3.534, 516.79, 245.5, -31.449, 3.0549),
             c(12.759, 0.212, -27.779, 7.353, -4.8389, 0.9313, -2.123, 31.157, -7.6639, 3.5409),
             c(-1.39, 21.74, -855.99, 95.07, -45.661, 5.099, -2.32, 396.24, -46.554, 3.5883),
             c(27.158, 26.777, -27.626, 8.134, 3.4831, 0.5406, -7.246, 23.068, -7.8283, 4.566),
             c(18.74, 118.36, -350.15, 50.37, -12.756, 0.341, -31.179, 169.221, -23.023, 4.9138))
  brk <- c(21, 18, 15)[i]
  A <- A[2*(i-1) + (if (e < brk) 1 else 2), ]
  l <- a; m <- 1/sqrt(e)
  (A[1]*l^2 + A[2]*l*m + A[3]*m^2)*l + A[4]*m^3 + A[5]*l + A[6]*m + A[7]*l^2 + A[8]*l*m + A[9]*m^2 + A[10]
}
# Printed when run, not when sourced by another script.
if (sys.nframe() == 0L) {
for (x in list(c(.05,10,2),c(.05,10,3),c(.05,10,5),c(.05,20,10),c(.05,60,4),c(.01,10,3),c(.01,24,6),c(.01,120,10),c(.05,5,8)))
  cat(sprintf("{%.2f, %d, %d, %.10f, %.6f},\n", x[1], x[2], x[3], Q(x[1],x[2],x[3]), qtukey(1-x[1], x[3], x[2])))
cat("D\n")
# p, v for each branch: p=2 v>=3; p=3 v>=3; v=3 p>3; v=2; v=1; general low e, high e, capped
for (x in list(c(.10,10,2),c(.05,10,2),c(.01,10,2),c(.10,12,3),c(.05,12,3),c(.01,12,3),c(.05,3,6),c(.01,3,5),
               c(.10,2,4),c(.05,2,7),c(.01,2,3),c(.10,1,2),c(.05,1,5),c(.01,1,3),
               c(.10,20,5),c(.05,20,5),c(.01,20,5),c(.10,30,25),c(.05,30,20),c(.01,30,16),
               c(.10,6,9),c(.05,6,12),c(.01,5,14),c(.05,4,4)))
  cat(sprintf("{%.2f, %d, %d, %.10f},\n", x[1], x[2], x[3], D(x[1],x[2],x[3])))
}
